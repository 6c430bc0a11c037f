// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>

class QRadioButton;

namespace sheet {

// All four arrows move through `group` as on the desktop the sheet was drawn
// for: Right and Down to the next button, Left and Up to the one before,
// round from the last to the first and back. The button reached takes the
// focus and is selected, as a click selects it. (Qt moves only to a button
// that lies in the arrow's direction, and stops at either end.) The buttons
// are given in their order on the sheet, left to right; the first owns the
// filter.
void ArrowsWalkRound(const QList<QRadioButton*>& group);

} // namespace sheet
