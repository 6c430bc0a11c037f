// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "ShippedFonts.h"

void RegisterShippedFonts()
{
    // The package depends on fonts-dejavu-core and fonts-dejavu-extra.
}
