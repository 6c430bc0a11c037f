// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

// Lives exactly while the application object is being constructed. Qt reports
// a desktop it cannot reach with a few warnings and then a fatal message
// that aborts the process (a core dump and a hint to reinstall). While the
// guard lives, Qt's messages are held back; a fatal one prints a single
// plain line on standard error that says what is missing and ends the
// program with status 1: the platform plugin Qt was asked for and does not
// have (a misspelt name, a plugin not installed), or else a desktop. When the
// guard goes (start-up succeeded), the previous handler receives what was
// held, and what comes later, so nothing is lost.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};
