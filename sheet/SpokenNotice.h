// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace sheet {

// What the sheet tells a screen reader in words: a widget no one sees, which
// a screen reader reads as a notification and speaks each time it is shown,
// whatever has the focus. (Qt 6.4 has no announcement of its own; Orca
// speaks a notification that is shown, and a change of the focused control's
// description only where Qt sends its text, which Qt 6.4 does not.)
class SpokenNotice final : public QWidget {
    Q_OBJECT

public:
    // Hidden until it first says something.
    explicit SpokenNotice(QWidget* parent);

    // Shows the notice with `text`, again where it is shown already.
    void Say(const QString& text);
};

} // namespace sheet
