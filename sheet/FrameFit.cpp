// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "FrameFit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace sheet {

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
    const QMargins frame = window_.windowHandle()->frameMargins();
    QRect available = window_.screen()->availableGeometry();
    // At a fractional scale the frame's extents reach Qt rounded to whole
    // pixels, and the inside is rounded again to the screen's: a frame that
    // meets the area's right or bottom edge could end a screen pixel past it.
    // One pixel less cannot (worked through for every extent up to 40 pixels
    // at 1.25 and 1.5).
    if (const qreal ratio = window_.devicePixelRatioF(); ratio != std::floor(ratio))
        available.adjust(0, 0, -1, -1);
    const QSize size = designedFrame_.size().boundedTo(available.size());
    const QPoint position(
        std::clamp(designedFrame_.x(), available.left(), available.right() + 1 - size.width()),
        std::clamp(designedFrame_.y(), available.top(), available.bottom() + 1 - size.height()));
    // The client area's place, not the frame's: until the widget hears of its
    // new frame, move() takes it for the place it already has.
    window_.setGeometry(QRect(position, size).marginsRemoved(frame));
}

} // namespace sheet
