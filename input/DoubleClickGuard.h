// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>

class QInputEvent;
class QWidget;
class QWindow;

namespace sheet {

// Keeps a quick run of presses from doing what the operator could not see
// coming, and nothing else. A click that hides an overlay uncovers what lies
// under it ("Вернуться" lies over "Х", which closes the program, and over the
// last row's reset button); a press that opens the reset question puts its
// Yes under the focus, and perhaps under the pointer, where the next press
// would answer it unread.
//
// A run (a burst) is presses of mouse buttons or keys, each within the
// platform's double-click interval of the one before, judged by the events'
// own times, so a busy program judges them as the user made them. A held key
// is one press: its repeats belong to the burst it began. Keys are judged as
// Qt offers them to the window before it matches shortcuts, so a shortcut key
// (F1, Escape, Ctrl+1, a button's Alt+letter) is a press like any other;
// none of the sheet's own shortcuts can answer a box or lose an entry, so a
// burst of them does what each key does. Kept back are only:
//  - a mouse press where the burst's clicks began in that window (within the
//    platform's double-click distance) on another control than they began
//    on: a control the burst itself uncovered;
//  - a press on a box's Yes (the only answer that may erase something), by
//    the mouse, its mnemonic, or Space or Enter, of the burst that showed the
//    box or within the interval of its appearing, on the program's own
//    clock: a box slow to come (after a huge stake was settled) finds presses
//    waiting that were made before it could be read;
//  - a second press, in one burst, on a control that takes one press per
//    burst (the link), by the mouse or by Space or Enter.
// A press on a disabled window (the sheet while it closes), which Qt passes
// to no control, is signalled too.
// Only modal windows count as boxes: a menu, a completer or a tooltip shown
// during a burst takes the burst's presses. Every press kept back is
// signalled, as the platform signals a click outside a modal box; the release
// of a mouse press kept back is kept back too. Single clicks, double clicks
// on one control (a word selected in a name field), typing, and any answer
// but Yes (Escape, No, the OK of a plain box) pass as they come.
class DoubleClickGuard final : public QObject {
public:
    // Judges the presses of every window of the application while it lives;
    // `signal` tells the user that a press was kept back.
    explicit DoubleClickGuard(std::function<void()> signal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeepsBack(QWindow* window, const QInputEvent& press);

    std::function<void()> signal_;
    quint64 burst_ = 0; // the latest burst's number; 0 before the first press
    quint64 lastPress_ = 0; // the time of its latest press
    int lastKey_ = 0; // that press's key; 0 for a mouse button
    bool offerKeptBack_ = false; // the latest key offered for shortcuts, and so its key press
    // The modal window shown last, the burst during which it was shown, and
    // since when.
    QPointer<QWindow> shown_;
    quint64 shownDuring_ = 0;
    QElapsedTimer shownAt_;
    // Where the burst's clicks began (global), in which window, and the
    // control under it then.
    bool clicked_ = false;
    QPointF spot_;
    QPointer<QWindow> spotWindow_;
    QPointer<const QObject> spotControl_;
    Qt::MouseButton keptBack_ = Qt::NoButton; // whose release follows a press kept back
    // The one-press control that took a press, and in which burst.
    QPointer<const QObject> pressedOnce_;
    quint64 pressedOnceIn_ = 0;
};

// `control` takes one press per burst: the link, each of whose clicks would
// open its page once more.
void TakesOnePressPerBurst(QWidget& control);

} // namespace sheet
