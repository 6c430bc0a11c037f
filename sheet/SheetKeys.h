// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace sheet {

struct Sheet;

// Keys for who works the sheet without a mouse, each pressing a button as a
// click does: Ctrl+1, Ctrl+2 and Ctrl+3 select the outcome buttons Win1, Win2
// and NoWin (none of them is a Tab stop until one is selected) and move the
// focus there; F1 presses "?"; Escape presses "Вернуться" on the topmost open
// overlay. The keys are named in the buttons' accessible descriptions. All
// four arrows move through the outcome buttons and through each row's
// choice, and wrap round.
void AddSheetKeys(QWidget* window, const Sheet& sheet);

} // namespace sheet
