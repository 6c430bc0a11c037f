// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Settlement.h"

#include <QString>

#include <array>
#include <optional>

namespace exporting {

// One player row as the sheet holds it.
struct PlayerEntry {
    QString name;
    QString stake; // as typed
    settle::Side choice = settle::Side::Fighter1;
    bool resultShown = false; // the row's result slot shows a result
};

// What the sheet holds, read from its controls: the fight panel, the
// selected outcome button and the seven player rows.
struct SheetEntries {
    QString fighter1;
    QString fighter2;
    QString ratio1;
    QString ratio2;
    std::optional<settle::Side> outcome; // std::nullopt: no outcome button selected
    std::array<PlayerEntry, settle::kRows> players;
};

} // namespace exporting
