// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "StartFailureReport.h"

#include <QString>

#include <windows.h>

#include <cstdlib>

void ReportStartFailure(const char* utf8Text)
{
    // No application object and no platform plugin: the system's own box.
    const std::wstring text = QString::fromUtf8(utf8Text).trimmed().toStdWString();
    MessageBoxW(nullptr, text.c_str(), L"Velmora", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

std::string MissingStartFiles()
{
    // A platform or plugin folder named by the user is Qt's to look in.
    for (const char* variable : {"QT_QPA_PLATFORM", "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_PLUGIN_PATH"}) {
        if (std::getenv(variable))
            return {};
    }
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return {};
    std::wstring plugin(path, length);
    plugin.resize(plugin.find_last_of(L'\\') + 1);
    plugin += L"platforms\\qwindows.dll";
    if (GetFileAttributesW(plugin.c_str()) != INVALID_FILE_ATTRIBUTES)
        return {};
    return "Velmora cannot start: the file platforms\\qwindows.dll (Qt's Windows platform) is missing beside "
           "velmora.exe. Install Velmora again, or unpack the whole ZIP file again.";
}
