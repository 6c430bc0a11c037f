// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Built for Windows, whose platform plugin names an untitled window after the
// application when it creates it, and later only when the title changes.
#include "PlatformWindow.h"

#include <QWidget>

#include <windows.h>

namespace sheet {

void ClearPlatformTitle(QWidget& window)
{
    SetWindowTextW(reinterpret_cast<HWND>(window.internalWinId()), L"");
}

// Only the thread that created a window can destroy it on Windows.
void WhenPlatformWindowDestroyed(QWidget&, std::function<void()>)
{
}

QByteArray AccessibilityBusOnRootWindow()
{
    return {};
}

} // namespace sheet
