// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <functional>

class QWidget;

// What the platform does to a window that Qt does not show: the title it
// writes, and a destruction from outside.
namespace sheet {

// Qt never leaves a top-level window untitled: for an empty title it writes
// the application name, and the window manager shows "velmora". Clears the
// title the platform wrote on `window`, whose platform window exists and is
// not yet shown. Does nothing on platforms without such a remedy.
void ClearPlatformTitle(QWidget& window);

// Another program may destroy a window of ours (xdotool windowclose, which
// calls XDestroyWindow); Qt takes no notice, and the widget stays shown on a
// window that is gone: a modal box so destroyed blocks the application for
// good, the main window leaves it running unseen. Calls `then` when the
// platform window of `window` is destroyed from outside, for as long as
// `window` lives; it may be called before the platform window exists. Does
// nothing on platforms where that cannot happen or cannot be seen.
void WhenPlatformWindowDestroyed(QWidget& window, std::function<void()> then);

// The address of the accessibility bus that an X11 desktop names on the root
// window (its AT_SPI_BUS property), which Qt's accessibility bridge connects
// to on X11 whatever the session bus says; empty where none is named and on
// other platforms. Call once the application object exists.
QByteArray AccessibilityBusOnRootWindow();

} // namespace sheet
