// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

// Answers -h/--help, --help-all and -v/--version (also as -help, -version):
// the usage or "velmora VERSION" on standard output (on Windows, where there
// is none, in a box), then ends the program with status 0, needing no
// desktop and no platform plugin. Returns when none is asked; every other
// argument is Qt's, as the program has no options of its own.
void AnswerHelpAndVersion(int argc, char** argv);
