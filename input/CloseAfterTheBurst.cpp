// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "CloseAfterTheBurst.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace sheet {

namespace {

// Owned by the closing window: waits out the burst, counting each press on
// the window (Qt passes them to no control of a disabled window).
class Closer final : public QObject {
public:
    Closer(QWidget& window, qint64 sincePress)
        : QObject(&window)
    {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, &window, &QWidget::close);
        if (QWindow* handle = window.windowHandle())
            handle->installEventFilter(this);
        timer_.start(std::max<qint64>(0, QApplication::doubleClickInterval() - sincePress));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            timer_.start(QApplication::doubleClickInterval());
            break;
        default:
            break;
        }
        return false;
    }

private:
    QTimer timer_;
};

} // namespace

void CloseAfterTheBurst(QWidget& window, const QElapsedTimer& sincePress)
{
    if (!window.isEnabled())
        return; // closing already
    window.setEnabled(false);
    new Closer(window, sincePress.elapsed());
}

} // namespace sheet
