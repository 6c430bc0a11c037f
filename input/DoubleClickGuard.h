// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

class QInputEvent;
class QWidget;
class QWindow;

namespace sheet {

// Keeps a quick run of presses from pressing what that very run put under the
// pointer or the focus. A click that hides an overlay uncovers what lies under
// it ("Вернуться" lies over "Х", which closes the program, and over the last
// row's reset button); a press that opens a box puts the box under the focus,
// and perhaps under the pointer, where the next press would answer it unread.
//
// A run (a burst) is presses of mouse buttons or keys, each within the
// platform's double-click interval of the one before, judged by the events'
// own times, so a busy program judges them as the user made them. A held key
// is one press: its repeats belong to the burst it began. Within a burst:
//  - a mouse press where the burst's clicks began (within the platform's
//    double-click distance) on another control than they began on presses
//    nothing;
//  - a window shown during the burst (a box) takes none of its presses;
//  - a control that takes a burst as one click takes only its first press.
// Nor does a box take any press within the interval of its appearing, on the
// program's own clock: a box slow to come (after a huge stake was settled)
// finds presses waiting that were made before it could be read. The release
// of a press kept back is kept back too. Single clicks, double clicks on one
// control (a word selected in a name field) and typing in one window pass as
// they come.
class DoubleClickGuard final : public QObject {
public:
    // Judges the presses of every window of the application while it lives.
    DoubleClickGuard();

    // `control` takes a burst of clicks as one click: the link, each of
    // whose clicks would open its page once more.
    void OneClickPerBurst(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeepsBack(QWindow* window, const QInputEvent& press);

    quint64 burst_ = 0; // the latest burst's number; 0 before the first press
    ulong lastPress_ = 0; // the time of its latest press
    int lastKey_ = 0; // that press's key; 0 for a mouse button
    // The window shown last, the burst during which it was shown (0: before
    // any press, the sheet itself), and since when.
    QPointer<QWindow> shown_;
    quint64 shownDuring_ = 0;
    QElapsedTimer shownAt_;
    // Where the burst's clicks began (global), and the control under it then.
    bool clicked_ = false;
    QPointF spot_;
    QPointer<const QObject> spotControl_;
    Qt::MouseButton keptBack_ = Qt::NoButton; // whose release follows a press kept back
    QList<QPointer<const QObject>> oneClick_;
};

} // namespace sheet
