// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "DoubleClickGuard.h"

#include <QMouseEvent>
#include <QWidget>

namespace sheet {

DoubleClickGuard::DoubleClickGuard(QWidget* window)
    : window_(window)
{
}

// The native window sees each press before any control does. Of a double
// click it sees the first press, then the second twice: as a press marked
// as part of the double click (which Qt passes to no control) and as the
// double-click event, which the control under the pointer takes as its press.
bool DoubleClickGuard::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    QWidget* under = window_->childAt(mouse->position().toPoint());
    if (type == QEvent::MouseButtonPress) {
        if (!mouse->flags().testFlag(Qt::MouseEventCreatedDoubleClick))
            firstPressed_ = under;
        return false;
    }
    return under != firstPressed_;
}

} // namespace sheet
