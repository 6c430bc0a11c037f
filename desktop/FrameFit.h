// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace sheet {

// `place` moved the least that puts it within `area`; where it is wider or
// taller than the area, its left or top edge is put on the area's.
QRect MovedWithin(QRect place, const QRect& area);

// Keeps a window's designed frame within the screen's available area. The
// designed size and position are those of the outer frame, kept where they
// fit; where they do not, the frame is limited to that area and moved the
// least that puts all of it there, so the caption buttons and the right-hand
// controls stay within reach.
//
// A window manager frames the window only as it maps it, and no move or
// resize need follow; before the first expose the frame reads as none or as a
// half-built one. So the window is fitted when shown, as if it had no frame
// (where nothing frames it, that fit stands), and again when first exposed;
// moves and resizes after that are the user's.
//
// A Wayland compositor tells a program no work area (the available area is
// the whole output, panels and all) and places windows itself: where the
// designed frame does not fit the output, it is asked to fit the window to
// its work area, as it does for a maximized one.
class FrameFit final : public QObject {
public:
    // Fits the top-level `window`, which owns the fit, to `designedFrame`.
    FrameFit(QWidget& window, QRect designedFrame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();

    QWidget& window_;
    QRect designedFrame_;
};

} // namespace sheet
