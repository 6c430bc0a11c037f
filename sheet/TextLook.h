// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

class QLabel;
class QWidget;

namespace sheet {

// The text colours of the sheet: "VS" and a won amount are blue, a lost
// stake and the maker's link red.
inline constexpr QColor kBlue{0, 0, 255};
inline constexpr QColor kRed{255, 0, 0};

// Sizes a label to its text as the sheet's labels do.
void FitLabel(QLabel* label);

// Sets the colour a widget's text is drawn in.
void SetTextColour(QWidget* widget, const QColor& colour);

} // namespace sheet
