// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

// Lives exactly while the application object is constructed. Qt reports a
// desktop it cannot reach with warnings and then a fatal message that
// aborts (a core dump, a hint to reinstall). While the guard lives Qt's
// messages are held; a fatal one is replaced by one line on standard error,
// naming the platform plugin asked for and not installed, or else the
// missing desktop, and the program ends with status 1. When the guard goes,
// what was held is printed as Qt prints it.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};
