// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

class QDialog;
class QWidget;

namespace sheet {

// Qt never leaves a top-level window untitled: for an empty title it writes
// the application name, and the window manager shows "velmora". Clears the
// title the platform writes on `window`, which is created by this call if it
// is not yet; call it before the window is shown. Does nothing on platforms
// without such a remedy.
void ClearPlatformTitle(QWidget& window);

// Another program may destroy a window of ours (xdotool windowclose, a
// misbehaving window manager); Qt takes no notice, and a modal box gone that
// way would leave the application blocked for good. Ends `box`'s modal loop
// with `answer` when its platform window is destroyed from outside. Call it
// once the box's platform window exists (after ClearPlatformTitle, or
// winId()); the watch ends with the box. Does nothing on platforms where
// that cannot happen or cannot be seen.
void EndWhenPlatformWindowDestroyed(QDialog& box, int answer);

} // namespace sheet
