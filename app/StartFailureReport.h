// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

// Tells the user, where the user looks, why the program could not start:
// on stderr on Linux desktops (a terminal or the session's log), in a
// message box on Windows, whose GUI programs have no console. Usable before
// any Qt object exists and while Qt is failing; returns once it is told.
void ReportStartFailure(const char* utf8Text);
