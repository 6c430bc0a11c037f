// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QWidget;

namespace sheet {

// Enter (Return or the keypad's Enter) presses the push button that has the
// focus, as Space does. No button becomes a default button, which would
// change how it looks; a held key presses it once, so that it cannot also
// answer the box the press opened.
class EnterPressesButtons final : public QObject {
public:
    // Watches every push button on `area`, which owns the filter.
    explicit EnterPressesButtons(QWidget* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace sheet
