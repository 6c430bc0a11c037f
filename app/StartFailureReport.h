// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// Tells the user, where the user looks, why the program could not start:
// on stderr on Linux desktops (a terminal or the session's log), in a
// message box on Windows, whose GUI programs have no console. Usable before
// any Qt object exists and while Qt is failing; returns once it is told.
void ReportStartFailure(const char* utf8Text);

// What keeps Qt from starting among the program's own files, as a message to
// report, or an empty text when nothing does. Only Windows ships Qt's platform
// plugin beside the program: without it Qt would show its own box, which only
// says to reinstall, and then abort. Elsewhere always empty (the packages
// depend on Qt's plugins, and PlatformStartGuard reports a missing desktop).
std::string MissingStartFiles();
