// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "PlayerRow.h"
#include "Settlement.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace sheet {

// The right edge of the right-hand buttons: narrower than this, the sheet scrolls.
inline constexpr int kClientWidth = 889;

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
    std::array<PlayerRow, settle::kRows> rows{};
    QPushButton* forClose = nullptr;
    QPushButton* about = nullptr;
    QPushButton* helpInf = nullptr;
    QFrame* helpPanel = nullptr;
    QLabel* helpImg = nullptr;
    QPushButton* closeHelpPanel = nullptr;
    QFrame* aboutPanel = nullptr;
    QLabel* aboutImg = nullptr;
    QLabel* orvanel = nullptr;
    QPushButton* closeAboutPanel = nullptr;
};

// Builds every control of the sheet on `client` from the layout table, in
// creation order (which is also the stacking order, so the overlays lie on
// top), sets their initial texts, selections and Tab order, and connects
// nothing. Labels are sized to their text.
Sheet BuildSheet(QWidget* client, const QString& fontFamily);

} // namespace sheet
