#pragma once

#include <array>
#include <cstdint>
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
    std::u16string_view kurs1;
    std::u16string_view kurs2;
    std::array<std::u16string_view, kRows> stakes;
};

// True when both names are non-empty, both ratio terms and every non-empty
// stake convert and are greater than 0. A text of blanks is not empty.
// Every stake is tested even when the fight panel has already failed.
bool CheckInput(const SheetInput& input) noexcept;

// The payout of a row that backed the outcome; k1, k2 and stake greater than 0.
std::int64_t Payout(Side outcome, std::int32_t k1, std::int32_t k2, std::int32_t stake) noexcept;

// The decimal digits of the payout, or those of maxWin and " (MAX)" above it.
std::string AmountText(std::int64_t payout, std::int32_t maxWin);

enum class RowLook { Untouched, Won, Lost };

struct RowResult {
    RowLook look = RowLook::Untouched;
    std::string amount;          // Won: the amount text
    std::u16string_view stake;   // Lost: the stake text exactly as typed
};

struct Settlement {
    bool inputOk = false; // false: every slot must be hidden and the error shown
    std::array<RowResult, kRows> rows;
};

// Settles the whole sheet for an outcome: the input check, then for every
// row with a stake whether it won (and what) or lost.
Settlement SettleSheet(Side outcome, const SheetInput& input, const std::array<Side, kRows>& choices,
                       std::int32_t maxWin);

} // namespace settle
