// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Built where the platform offers no way to clear a window's title, nor
// lets another program destroy a window unseen.
#include "PlatformWindow.h"

namespace sheet {

void ClearPlatformTitle(QWidget&)
{
}

void WhenPlatformWindowDestroyed(QWidget&, std::function<void()>)
{
}

} // namespace sheet
