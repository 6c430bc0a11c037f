// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "StartFailureReport.h"

#include <cstdio>

void ReportStartFailure(const char* utf8Text)
{
    std::fputs(utf8Text, stderr);
    std::fflush(stderr);
}

std::string MissingStartFiles()
{
    return {};
}
