// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "ShippedFonts.h"

void RegisterShippedFonts()
{
    // fontconfig finds the faces: the package depends on fonts-dejavu-extra,
    // which brings fonts-dejavu-core.
}
