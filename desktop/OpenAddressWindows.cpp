// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "OpenAddress.h"

#include <QUrl>
#include <QWidget>

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

namespace sheet {

void OpenAddress(const QUrl& url, const QWidget& owner)
{
    // The shell's own call rather than QDesktopServices, which shows the
    // browser activated (SW_SHOWNORMAL) and warns on failure. The default
    // verb, no parameters, no folder, the browser shown without taking the
    // focus from the sheet; the shell's own error box stays away, so an
    // address that cannot be opened changes nothing.
    const std::wstring address = url.toString(QUrl::FullyEncoded).toStdWString();
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.hwnd = reinterpret_cast<HWND>(owner.window()->winId());
    info.lpFile = address.c_str();
    info.nShow = SW_SHOWNOACTIVATE;
    ShellExecuteExW(&info);
}

} // namespace sheet
