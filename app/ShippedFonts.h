// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

// Makes the faces the sheet is drawn in known to Qt where the system lacks
// them. Windows has no DejaVu Sans Condensed, so its package ships the
// regular and bold faces in the folder "fonts" beside the program, and they
// are registered for this process only; on Linux fontconfig finds the
// installed ones and nothing is done. Call after the application object
// exists and before the window is built.
void RegisterShippedFonts();
