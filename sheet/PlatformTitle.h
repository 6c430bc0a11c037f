// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace sheet {

// Qt never leaves a top-level window untitled: for an empty title it writes
// the application name, and the window manager shows "velmora". Clears the
// title the platform writes on `window`, which is created by this call if it
// is not yet; call it before the window is shown. Does nothing on platforms
// without such a remedy.
void ClearPlatformTitle(QWidget& window);

} // namespace sheet
