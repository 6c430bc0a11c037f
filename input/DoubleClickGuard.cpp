// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "DoubleClickGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace sheet {

namespace {

// The control under a window point: the deepest widget there, or the window's
// own widget where it has no child.
const QObject* ControlAt(QWindow* window, QPoint point)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window) {
            QWidget* child = top->childAt(point);
            return child ? child : top;
        }
    }
    return window;
}

} // namespace

DoubleClickGuard::DoubleClickGuard()
{
    QCoreApplication::instance()->installEventFilter(this);
}

void DoubleClickGuard::OneClickPerBurst(const QWidget* control)
{
    oneClick_.append(control);
}

// A window sees each press before any control does. Of a double click it
// sees the first press, then the second twice: as a press marked as part of
// the double click (which Qt passes to no control) and as the double-click
// event, which the control under the pointer takes as its press.
bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
    case QEvent::Show:
        shown_ = window;
        shownDuring_ = burst_;
        shownAt_.start();
        return false;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->flags().testFlag(Qt::MouseEventCreatedDoubleClick))
            return false;
        [[fallthrough]];
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
        return KeepsBack(window, *static_cast<QInputEvent*>(event));
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != keptBack_)
            return false;
        keptBack_ = Qt::NoButton;
        return true;
    default:
        return false;
    }
}

bool DoubleClickGuard::KeepsBack(QWindow* window, const QInputEvent& press)
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    const auto* key = press.type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(&press) : nullptr;
    // A repeat is a held key's only where it repeats the latest press: Qt's
    // windows platform marks as a repeat any press of a key whose release it
    // never saw (the release of a key that closed a box can go with the box).
    const bool held = key && key->isAutoRepeat() && key->key() == lastKey_;
    // Unsigned: a time before the last one (a clock that wrapped) begins a burst.
    const bool continues = burst_ > 0 && (held || press.timestamp() - lastPress_ < ulong(interval));
    if (!continues) {
        ++burst_;
        clicked_ = false;
    }
    lastPress_ = press.timestamp();
    lastKey_ = key ? key->key() : 0;
    // A box takes no press of the burst that showed it, nor any within the
    // interval of its appearing. (The sheet itself appears before any press.)
    const bool shownAfterAPress = window == shown_ && shownDuring_ > 0;
    bool keep = shownAfterAPress && (shownDuring_ == burst_ || !shownAt_.hasExpired(interval));
    if (key)
        return keep;

    const auto& mouse = static_cast<const QMouseEvent&>(press);
    const QObject* control = ControlAt(window, mouse.position().toPoint());
    const QPointF offset = mouse.globalPosition() - spot_;
    const qreal distance = hints->mouseDoubleClickDistance();
    if (clicked_ && qAbs(offset.x()) <= distance && qAbs(offset.y()) <= distance) {
        keep = keep || control != spotControl_ || oneClick_.contains(QPointer<const QObject>(control));
    } else {
        clicked_ = true;
        spot_ = mouse.globalPosition();
        spotControl_ = control;
    }
    if (keep)
        keptBack_ = mouse.button();
    return keep;
}

} // namespace sheet
