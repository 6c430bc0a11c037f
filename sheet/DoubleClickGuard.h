// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace sheet {

// Keeps the second half of a double click from pressing a control that the
// first half did not press. A click that hides an overlay uncovers what lies
// under it ("Вернуться" lies over "Х", which closes the program at once, and
// over the last row's reset button), and a click that shows one covers the
// sheet: the second press would land on whatever that very click put under
// the pointer. Which presses make a double click is the platform's choice
// (its interval and distance); a double click on one control reaches that
// control as before, and single clicks are never touched.
class DoubleClickGuard final : public QObject {
public:
    // Judges the presses on `window`, a top-level widget that outlives the
    // guard, once the guard is installed as an event filter on the
    // window's native window (QWidget::windowHandle()).
    explicit DoubleClickGuard(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QPointer<QWidget> firstPressed_; // under the pointer at the last press that began a click
};

} // namespace sheet
