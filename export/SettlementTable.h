// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "SheetEntries.h"

#include <QList>
#include <QStringList>

#include <cstdint>

class QMimeData;

namespace exporting {

// The settlement as a table, one list of cells per line:
//   - the head line: both fighters' names, the ratio ("Соотношение ставок:
//     K1 : K2") and, where any
//     row shows a result, the outcome ("Победитель: " and the winner's name,
//     or "Ничья");
//   - then each row with a stake, in order: its number, the player's name,
//     the stake as typed, the outcome it backed (the fighter's name, or
//     "Ничья") and, where its slot shows a result, the two texts the slot
//     shows ("Выиграно:" and the payout, or "Потеряно:" and the stake).
// The results come from the core, for the outcome selected, row by row, so
// they are what the sheet shows; a sheet that shows none gives the entries
// alone. A fighter without a name is named by the sheet's caption for him.
[[nodiscard]] QList<QStringList> SettlementLines(const SheetEntries& sheet, std::int32_t maxWin);

// The lines as tab-separated text, which a spreadsheet splits into cells.
// A tab or a line break inside a cell would split it: each becomes a blank.
[[nodiscard]] QString TabSeparated(const QList<QStringList>& lines);

// The lines as an HTML table, every cell's text escaped.
[[nodiscard]] QString HtmlTable(const QList<QStringList>& lines);

// Both forms of the settlement, as the clipboard takes them (text/plain and
// text/html); the caller owns the result.
[[nodiscard]] QMimeData* SettlementMimeData(const SheetEntries& sheet, std::int32_t maxWin);

} // namespace exporting
