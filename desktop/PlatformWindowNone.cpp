// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Built where the platform offers no way to clear a window's title, nor
// lets another program destroy a window unseen, nor has a root window.
#include "PlatformWindow.h"

namespace sheet {

void ClearPlatformTitle(QWidget&)
{
}

void WhenPlatformWindowDestroyed(QWidget&, std::function<void()>)
{
}

QByteArray AccessibilityBusOnRootWindow()
{
    return {};
}

} // namespace sheet
