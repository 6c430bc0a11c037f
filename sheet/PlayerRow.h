// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sheet {

// The controls of one player row, as the layout built them, and the looks
// of its result slot (the status label and the amount label). A screen
// reader hears the amount with its player and its status ("Игрок №2:
// выиграно 18"): the panel's name says whose row it is.
struct PlayerRow {
    QFrame* panel = nullptr;
    QLineEdit* gamer = nullptr;
    QLineEdit* stavka = nullptr;
    std::array<QRadioButton*, 3> vib{}; // fighter 1, fighter 2, draw
    QLabel* status = nullptr;
    QLabel* amount = nullptr;
    QPushButton* fake = nullptr;

    void ClearSlot();
    void ShowWon(const QString& amountText);
    void ShowLost(const QString& stakeText);
};

} // namespace sheet
