// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Built where the platform offers no way to clear a window's title.
#include "PlatformTitle.h"

namespace sheet {

void ClearPlatformTitle(QWidget&)
{
}

void WhenPlatformWindowDestroyed(QWidget&, std::function<void()>)
{
}

} // namespace sheet
