// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "FrameFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace sheet {

QRect MovedWithin(QRect place, const QRect& area)
{
    place.moveTo(std::clamp(place.left(), area.left(), std::max(area.left(), area.right() + 1 - place.width())),
        std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() + 1 - place.height())));
    return place;
}

FrameFit::FrameFit(QWidget& window, QRect designedFrame)
    : QObject(&window)
    , window_(window)
    , designedFrame_(designedFrame)
{
    window.installEventFilter(this);
}

bool FrameFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Show) {
        Fit();
        window_.windowHandle()->installEventFilter(this);
    } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose
        && window_.windowHandle()->isExposed()) {
        window_.removeEventFilter(this);
        window_.windowHandle()->removeEventFilter(this);
        Fit();
    }
    return false;
}

void FrameFit::Fit()
{
    QRect available = window_.screen()->availableGeometry();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
        && designedFrame_.size().boundedTo(available.size()) != designedFrame_.size()) {
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
        return;
    }
    const QMargins frame = window_.windowHandle()->frameMargins();
    // At a fractional scale the frame's extents reach Qt rounded to whole
    // pixels, and the frame's place and size are rounded again to the
    // screen's: a frame that meets an edge of the area could end a screen
    // pixel past it. One pixel less on every side cannot (worked through for
    // every extent up to 40 pixels, on screens from 800 x 600 to 3840 x 2160
    // at factors from 1.1 to 3).
    if (const qreal ratio = window_.devicePixelRatioF(); ratio != std::floor(ratio))
        available.adjust(1, 1, -1, -1);
    const QRect place(designedFrame_.topLeft(), designedFrame_.size().boundedTo(available.size()));
    // The client area's place, not the frame's: until the widget hears of its
    // new frame, move() takes it for the place it already has.
    window_.setGeometry(MovedWithin(place, available).marginsRemoved(frame));
}

} // namespace sheet
