// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "StartFailureReport.h"

#include <QString>

#include <windows.h>

void ReportStartFailure(const char* utf8Text)
{
    // No application object and no platform plugin: the system's own box.
    const std::wstring text = QString::fromUtf8(utf8Text).trimmed().toStdWString();
    MessageBoxW(nullptr, text.c_str(), L"Velmora", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
