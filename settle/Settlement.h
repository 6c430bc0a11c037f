// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace settle {

inline constexpr int kRows = 7;

// How the bout ended, and equally what a player backed.
enum class Side { Fighter1, Fighter2, Draw };

// The texts of the sheet that the check and the settlement read. The views
// must outlive every use of a Settlement made from them.
struct SheetInput {
    std::u16string_view fighter1;
    std::u16string_view fighter2;
    std::u16string_view ratio1; // K1, the bets on fighter 1
    std::u16string_view ratio2; // K2, the bets on fighter 2
    std::array<std::u16string_view, kRows> stakes;
};

// The values a settlement works with, each converted once from its text.
struct SheetValues {
    std::int32_t ratio1 = 0; // greater than 0
    std::int32_t ratio2 = 0; // greater than 0
    std::array<std::optional<std::int32_t>, kRows> stakes; // std::nullopt: an empty stake, no bet; else > 0
};

// The sheet's values when both names are non-empty and both ratio terms and
// every non-empty stake convert and are greater than 0; std::nullopt
// otherwise. A text of blanks is not empty (and does not convert).
[[nodiscard]] std::optional<SheetValues> ReadSheet(const SheetInput& input) noexcept;

// Whether ReadSheet succeeds: whether the sheet can be settled at all.
[[nodiscard]] bool CheckInput(const SheetInput& input) noexcept;

// The payout of a row that backed the outcome; ratio1, ratio2 and stake
// greater than 0. The result lies in 0 ... 2^62 - 1.
[[nodiscard]] std::int64_t Payout(Side outcome, std::int32_t ratio1, std::int32_t ratio2, std::int32_t stake) noexcept;

// The decimal digits of the payout, or those of maxWin and " (MAX)" above it.
[[nodiscard]] std::string AmountText(std::int64_t payout, std::int32_t maxWin);

enum class RowLook { Untouched, Won, Lost };

struct RowResult {
    RowLook look = RowLook::Untouched;
    std::string amount; // Won: the amount text
    std::u16string_view stake; // Lost: the stake text exactly as typed
};

// The word a result slot shows before its amount: "Выиграно:" for Won,
// "Потеряно:" for Lost, in UTF-8; empty for Untouched.
[[nodiscard]] std::string_view StatusWord(RowLook look) noexcept;

// The fields whose texts keep the sheet from being settled: a fighter's name
// that is empty, a ratio term or a stake that does not convert or is not
// greater than 0 (an empty stake is no bet). Every one is named, also past
// the first the check meets.
struct InputFaults {
    bool fighter1 = false;
    bool fighter2 = false;
    bool ratio1 = false;
    bool ratio2 = false;
    std::array<bool, kRows> stakes{};

    bool operator==(const InputFaults&) const = default;
};

struct Settlement {
    bool inputOk = false; // false: every slot must be hidden and the error shown
    InputFaults faults; // what is wrong where the input is not ok
    std::array<RowResult, kRows> rows;
};

// Settles the whole sheet for an outcome: one reading of the sheet, then for
// every row with a stake whether it won (and what) or lost.
[[nodiscard]] Settlement SettleSheet(
    Side outcome, const SheetInput& input, const std::array<Side, kRows>& choices, std::int32_t maxWin);

// The answer for one row with a stake once the sheet has been settled for an
// outcome, as SettleSheet gives it: it depends on nothing but the ratio and the
// row's own stake and choice, so a row whose slot is still shown can be
// answered again after a name or another row has changed. std::nullopt where
// the ratio or the stake cannot be settled (empty, not converting, not > 0).
[[nodiscard]] std::optional<RowResult> SettleRow(Side outcome, std::u16string_view ratio1, std::u16string_view ratio2,
    std::u16string_view stake, Side choice, std::int32_t maxWin);

} // namespace settle
