// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "Settlement.h"

#include "ExtendedArithmetic.h"
#include "IntegerConversion.h"

#include <algorithm>
#include <cstddef>

namespace settle {
namespace {

bool IsPositive(std::optional<std::int32_t> value) noexcept
{
    return value && *value > 0;
}

// One row's answer from the values the check let through.
RowResult Answer(Side outcome, std::int32_t ratio1, std::int32_t ratio2, std::int32_t stake,
    std::u16string_view stakeText, Side choice, std::int32_t maxWin)
{
    RowResult row;
    if (choice == outcome) {
        row.look = RowLook::Won;
        row.amount = AmountText(Payout(outcome, ratio1, ratio2, stake), maxWin);
    } else {
        row.look = RowLook::Lost;
        row.stake = stakeText;
    }
    return row;
}

// The values of the sheet, and the fields at fault.
struct Reading {
    SheetValues values;
    InputFaults faults;

    bool Ok() const noexcept
    {
        return !faults.fighter1 && !faults.fighter2 && !faults.ratio1 && !faults.ratio2
            && std::none_of(faults.stakes.begin(), faults.stakes.end(), [](bool fault) { return fault; });
    }
};

// A ratio term of blanks is not empty and fails in the conversion, as an
// empty one fails it.
Reading Read(const SheetInput& input) noexcept
{
    Reading reading;
    InputFaults& faults = reading.faults;
    faults.fighter1 = input.fighter1.empty();
    faults.fighter2 = input.fighter2.empty();
    const auto ratio1 = ToInt32(input.ratio1);
    const auto ratio2 = ToInt32(input.ratio2);
    faults.ratio1 = !IsPositive(ratio1);
    faults.ratio2 = !IsPositive(ratio2);
    if (ratio1)
        reading.values.ratio1 = *ratio1;
    if (ratio2)
        reading.values.ratio2 = *ratio2;
    for (std::size_t i = 0; i < kRows; ++i) {
        const auto text = input.stakes[i];
        if (text.empty())
            continue; // no bet, nothing to test
        reading.values.stakes[i] = ToInt32(text);
        faults.stakes[i] = !IsPositive(reading.values.stakes[i]);
    }
    return reading;
}

} // namespace

std::optional<SheetValues> ReadSheet(const SheetInput& input) noexcept
{
    const Reading reading = Read(input);
    if (!reading.Ok())
        return std::nullopt;
    return reading.values;
}

bool CheckInput(const SheetInput& input) noexcept
{
    return ReadSheet(input).has_value();
}

std::int64_t Payout(Side outcome, std::int32_t ratio1, std::int32_t ratio2, std::int32_t stake) noexcept
{
    switch (outcome) {
    case Side::Fighter1:
        return ExtendedTruncQuotientTimes(ratio1, ratio2, stake);
    case Side::Fighter2:
        return ExtendedTruncQuotientTimes(ratio2, ratio1, stake);
    case Side::Draw:
        break;
    }
    // A draw pays the larger term over the smaller; equal terms pay the stake
    // itself, without any arithmetic.
    if (ratio1 == ratio2)
        return stake;
    return ExtendedTruncQuotientTimes(std::max(ratio1, ratio2), std::min(ratio1, ratio2), stake);
}

std::string AmountText(std::int64_t payout, std::int32_t maxWin)
{
    if (payout > maxWin)
        return std::to_string(maxWin) + " (MAX)";
    return std::to_string(payout);
}

Settlement SettleSheet(
    Side outcome, const SheetInput& input, const std::array<Side, kRows>& choices, std::int32_t maxWin)
{
    Settlement settlement;
    const Reading reading = Read(input);
    settlement.inputOk = reading.Ok();
    settlement.faults = reading.faults;
    if (!settlement.inputOk)
        return settlement;
    const SheetValues& values = reading.values;

    for (std::size_t i = 0; i < kRows; ++i) {
        const auto stake = values.stakes[i];
        if (!stake)
            continue; // an empty stake leaves the row's slot as it is
        settlement.rows[i] = Answer(outcome, values.ratio1, values.ratio2, *stake, input.stakes[i], choices[i], maxWin);
    }
    return settlement;
}

std::string_view StatusWord(RowLook look) noexcept
{
    switch (look) {
    case RowLook::Won:
        return "Выиграно:";
    case RowLook::Lost:
        return "Потеряно:";
    case RowLook::Untouched:
        break;
    }
    return {};
}

std::optional<RowResult> SettleRow(Side outcome, std::u16string_view ratio1, std::u16string_view ratio2,
    std::u16string_view stake, Side choice, std::int32_t maxWin)
{
    const auto k1 = ToInt32(ratio1);
    const auto k2 = ToInt32(ratio2);
    const auto value = ToInt32(stake);
    if (!IsPositive(k1) || !IsPositive(k2) || !IsPositive(value))
        return std::nullopt;
    return Answer(outcome, *k1, *k2, *value, stake, choice, maxWin);
}

} // namespace settle
