#pragma once

#include <QString>

namespace sheet {

// The two kinds of box the sheet shows. The window talks to them only
// through this interface, so tests can answer them; the program uses
// QtMessageBoxes.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A plain modal box: the text, one OK button, no icon, centred on the screen.
    virtual void Inform(const QString& title, const QString& text) = 0;
    // A modal Yes/No question with a question-mark icon and an empty title;
    // true only when the answer is Yes.
    virtual bool AskYesNo(const QString& text) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void Inform(const QString& title, const QString& text) override;
    bool AskYesNo(const QString& text) override;
};

} // namespace sheet
