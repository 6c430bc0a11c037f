// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "DoubleClickGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace sheet {

namespace {

// The mark of a control that takes one press per burst, for the guard,
// which judges every window.
constexpr char kOnePressPerBurst[] = "takesOnePressPerBurst";

// A box's Yes, the one answer that may erase what it asks about.
bool AnswersYes(QWidget* top, const QObject* control)
{
    const auto* box = qobject_cast<QMessageBox*>(top);
    return box && control && box->button(QMessageBox::Yes) == control;
}

QWidget* WidgetOf(QWindow* window)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window)
            return top;
    }
    return nullptr;
}

// The control under a window point: the deepest widget there, or the window's
// own widget where it has no child.
const QObject* ControlAt(QWidget* top, QWindow* window, QPoint point)
{
    if (!top)
        return window;
    QWidget* child = top->childAt(point);
    return child ? child : top;
}

// The control a key press would press, as Qt's widgets take keys: a button's
// mnemonic (in a message box also without Alt), Space on the control with the
// focus, Return or Enter on the push button with the focus where it may be a
// default (any in a dialog), else on the window's default button, else on the
// control with the focus. The focused button usually is the default, but not
// where it took the focus without a focus event (a window not active yet) or
// back from a popup.
const QObject* ControlPressedBy(QWidget* top, const QKeyEvent& key)
{
    if (!top)
        return nullptr;
    const bool plain = !(key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    const bool box = qobject_cast<QMessageBox*>(top);
    for (const QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        const QKeySequence mnemonic = button->shortcut();
        if (!mnemonic.isEmpty() && button->isVisible()
            && (mnemonic[0] == key.keyCombination() || (box && plain && mnemonic[0].key() == key.key())))
            return button;
    }
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
        return top->focusWidget();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (const auto* focused = qobject_cast<const QPushButton*>(top->focusWidget());
            focused && (focused->autoDefault() || focused->isDefault()))
            return focused;
        for (const QPushButton* button : top->findChildren<QPushButton*>()) {
            if (button->isDefault())
                return button;
        }
        return top->focusWidget();
    default:
        return nullptr;
    }
}

} // namespace

void TakesOnePressPerBurst(QWidget& control)
{
    control.setProperty(kOnePressPerBurst, true);
}

DoubleClickGuard::DoubleClickGuard(std::function<void()> signal)
    : signal_(std::move(signal))
{
    QCoreApplication::instance()->installEventFilter(this);
}

// A window sees each press before any control does. Of a double click it
// sees the first press, then the second twice: as a press marked as part of
// the double click (which Qt passes to no control) and as the double-click
// event, which the control under the pointer takes as its press. Qt offers
// every key press to override the shortcuts before it matches them, then
// delivers it unless a shortcut took it: the key press shares its offer's
// verdict.
bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
    case QEvent::Show:
        if (window->modality() != Qt::NonModal) {
            shown_ = window;
            shownDuring_ = burst_;
            shownAt_.start();
        }
        return false;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->flags().testFlag(Qt::MouseEventCreatedDoubleClick))
            return false;
        [[fallthrough]];
    case QEvent::MouseButtonDblClick:
        return KeepsBack(window, *static_cast<QInputEvent*>(event));
    case QEvent::ShortcutOverride:
        offerKeptBack_ = KeepsBack(window, *static_cast<QKeyEvent*>(event));
        // Taken as a key press, it matches no shortcut; the key press then comes, and is kept back too.
        if (offerKeptBack_)
            event->accept();
        return offerKeptBack_;
    case QEvent::KeyPress:
        return offerKeptBack_;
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
    const auto* key = press.type() == QEvent::MouseButtonPress || press.type() == QEvent::MouseButtonDblClick
        ? nullptr
        : static_cast<const QKeyEvent*>(&press);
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

    QWidget* top = WidgetOf(window);
    // Qt passes a disabled window's presses to no control: the guard only
    // signals them, and the window sees them (the sheet while it closes).
    if (top && !top->isEnabled()) {
        signal_();
        return false;
    }
    const auto* mouse = key ? nullptr : static_cast<const QMouseEvent*>(&press);
    const QObject* control = mouse ? ControlAt(top, window, mouse->position().toPoint()) : ControlPressedBy(top, *key);
    bool keep = false;
    // The window shown last, if modal, is not read yet during the burst that
    // showed it, nor within the interval of its appearing.
    if (window == shown_ && (shownDuring_ == burst_ || !shownAt_.hasExpired(interval)))
        keep = AnswersYes(top, control);
    if (mouse) {
        const QPointF offset = mouse->globalPosition() - spot_;
        const qreal distance = hints->mouseDoubleClickDistance();
        if (clicked_ && window == spotWindow_ && qAbs(offset.x()) <= distance && qAbs(offset.y()) <= distance) {
            keep = keep || control != spotControl_;
        } else {
            clicked_ = true;
            spot_ = mouse->globalPosition();
            spotWindow_ = window;
            spotControl_ = control;
        }
    }
    if (control && control->property(kOnePressPerBurst).toBool() && (!mouse || mouse->button() == Qt::LeftButton)) {
        keep = keep || (pressedOnce_ == control && pressedOnceIn_ == burst_);
        if (!keep) {
            pressedOnce_ = control;
            pressedOnceIn_ = burst_;
        }
    }
    if (!keep)
        return false;
    if (mouse)
        keptBack_ = mouse->button();
    signal_();
    return true;
}

} // namespace sheet
