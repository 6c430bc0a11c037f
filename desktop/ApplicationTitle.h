// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace sheet {

// The executable's file name without its folder and without everything from
// its first point on, every character but the first in lower case:
// "/opt/VELMORA.bin.exe" gives "Velmora".
QString TitleFromExecutable(const QString& path);

// The title of the running program, as the plain message boxes show it.
QString ApplicationTitle();

} // namespace sheet
