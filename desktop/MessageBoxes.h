// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

namespace sheet {

// The two kinds of box the sheet shows. The window talks to them only
// through this interface, so tests can answer them; the program uses
// QtMessageBoxes.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A plain modal box: the text, one OK button, no icon.
    virtual void Inform(const QString& title, const QString& text) = 0;
    // A modal Yes/No question with a question-mark icon and an empty title;
    // true only when the answer is Yes.
    virtual bool AskYesNo(const QString& text) = 0;
};

// Real boxes, shaped like the platform's own: a dialog frame with only a
// close button, the program's icon, plain buttons without pictures, centred
// over the sheet (within its screen).
class QtMessageBoxes final : public MessageBoxes {
public:
    // The boxes belong to `window` (the sheet), which must outlive them.
    explicit QtMessageBoxes(QWidget* window);

    void Inform(const QString& title, const QString& text) override;
    bool AskYesNo(const QString& text) override;

private:
    QWidget* window_;
};

} // namespace sheet
