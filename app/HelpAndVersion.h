// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

// Answers -h/--help, --help-all and -v/--version (also as -help, -version)
// the way Qt's command-line parser does: the usage or "velmora VERSION" on
// standard output (on Windows, where no standard output was given, in a
// box), then ends the program with status 0. It needs no desktop and no
// platform plugin, and opens no window. Returns when none of them is asked;
// every other argument stays Qt's to read, as the program has no options of
// its own.
void AnswerHelpAndVersion(int argc, char** argv);
