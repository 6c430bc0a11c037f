// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace sheet::HelpLegend {

// The legend of the help picture, written once for the picture, which prints
// it beneath its screenshot, and for the picture's accessible description.

// What the frames numbered 1 to 9 ring, in order, each as printed after its
// number.
QStringList Items();

// The closing line in three parts; the middle one is printed in red.
std::array<QString, 3> ClosingLine();

// The whole legend in words, for a screen reader.
QString Description();

} // namespace sheet::HelpLegend
