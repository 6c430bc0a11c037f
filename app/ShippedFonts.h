// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

// Registers, for this process only, the faces in the folder "fonts" beside
// the program: the Windows package ships DejaVu Sans Condensed there, which
// Windows lacks. Elsewhere there is no such folder, and fontconfig finds the
// installed faces (the Debian package depends on fonts-dejavu-extra). Call
// once the application object exists, before the window is built.
void RegisterShippedFonts();
