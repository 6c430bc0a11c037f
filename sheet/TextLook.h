// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

class QWidget;

namespace sheet {

// The text colours of the sheet: "VS" and a won amount are blue, a lost
// stake and the maker's link red.
inline constexpr QColor kBlue{0, 0, 255};
inline constexpr QColor kRed{255, 0, 0};
// The light grey they were chosen for: the design's window colour.
inline constexpr QColor kDesignGrey{0xef, 0xef, 0xef};

// The contrast ratio of two colours as WCAG defines it, from 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// The colour a text designed in `design` is drawn in on `background`: the
// design's own where it reads at 4.5:1, and on a lighter background where it
// reads at least as well as on kDesignGrey (so on the light palette the sheet
// was drawn for). Elsewhere its hue is kept and its lightness moved away from
// the background's, toward white on a darker background and toward black on
// a lighter one, by the least that reads at 4.5:1; where that way cannot
// read even at white or black, the other way, which always can.
QColor ReadableOn(const QColor& design, const QColor& background);

// Sets the colour a widget's text is drawn in, made readable on the colour
// the widget's palette gives its background, now and whenever that palette
// changes.
void SetTextColour(QWidget* widget, const QColor& design);

// Sets that colour as it is, for a text drawn over a picture, whose colours
// do not follow the desktop's.
void SetExactTextColour(QWidget* widget, const QColor& colour);

} // namespace sheet
