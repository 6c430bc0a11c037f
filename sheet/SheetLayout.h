// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "PlayerRow.h"
#include "Settlement.h"

#include <array>

class QFont;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The controls keep the names of the design the sheet was drawn from, in
// transliterated Russian:
//   NameBatleMan1, 2   the fighters' names
//   Kurs1, Kurs2       the ratio terms K1 : K2 (kurs: rate)
//   Win1, Win2, NoWin  the outcome buttons: fighter 1 won, fighter 2 won, a draw
//   GamerN             player N's name (gamer: player)
//   StavkaN            player N's stake (stavka: stake)
//   VibN_1 .. VibN_3   player N's choice: fighter 1, fighter 2, a draw (vibor: choice)
//   SummaItogN         the amount in player N's result slot (summa itog: sum total)
//   FakeN              player N's reset button, "Сбросить ставку"
//   lblN, pnlN         labels and panels, numbered as in the design
// Player rows carry the numbers 1 to settle::kRows of these names; arrays
// hold them from 0. RowIndex is the one place that converts.
namespace sheet {

class LinkLabel;

// The array index of player row `row` (1 to settle::kRows).
constexpr int RowIndex(int row)
{
    return row - 1;
}

// The right edge of the right-hand buttons and the bottom edge of "Х" and the
// overlays: a window whose inside is smaller than this scrolls.
inline constexpr int kClientWidth = 889;
inline constexpr int kClientHeight = 721;

// Every control the window's handlers use, as the layout built it.
struct Sheet {
    QWidget* client = nullptr; // the area the sheet was built on
    QLineEdit* nameBatleMan1 = nullptr;
    QLineEdit* nameBatleMan2 = nullptr;
    QLineEdit* kurs1 = nullptr;
    QLineEdit* kurs2 = nullptr;
    QRadioButton* win1 = nullptr;
    QRadioButton* win2 = nullptr;
    QRadioButton* noWin = nullptr;
    std::array<PlayerRow, settle::kRows> rows{}; // indexed from 0: Row(row) for row numbers
    QPushButton* forClose = nullptr;
    QPushButton* about = nullptr;
    QPushButton* helpInf = nullptr;
    QFrame* helpPanel = nullptr;
    QLabel* helpImg = nullptr;
    QPushButton* closeHelpPanel = nullptr;
    QFrame* aboutPanel = nullptr;
    QLabel* aboutImg = nullptr;
    LinkLabel* orvanel = nullptr;
    QPushButton* closeAboutPanel = nullptr;

    PlayerRow& Row(int row) { return rows[RowIndex(row)]; }
    const PlayerRow& Row(int row) const { return rows[RowIndex(row)]; }
};

// Builds every control of the sheet on `client` from the layout table, in
// creation order (which is also the stacking order, so the overlays lie on
// top), sets their initial texts, selections and Tab order, and connects
// nothing. Labels are sized to their text.
Sheet BuildSheet(QWidget* client, const QFont& face);

// Sizes a label to its text, as the sheet's labels are sized: a result slot
// is fitted again whenever its text changes.
void FitLabel(QLabel* label);

} // namespace sheet
