// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// libFuzzer target: the conversion and the whole-sheet settlement on
// arbitrary texts. The input is split at 0xFFFF units into the sheet's
// eleven texts and read as UTF-16. The settlement is held against the rules
// as the operator sees them; where long double has a 64-bit significand,
// every payout is also compared with the processor's own extended
// arithmetic.
#include "ExtendedArithmetic.h"
#include "HardwareExtended.h"
#include "IntegerConversion.h"
#include "Settlement.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void CheckAgainstHardware(std::int32_t numerator, std::int32_t denominator, std::int32_t stake)
{
    if constexpr (hardware::kExtended) {
        if (settle::ExtendedTruncQuotientTimes(numerator, denominator, stake)
            != hardware::TruncQuotientTimes(numerator, denominator, stake))
            std::abort();
    }
}

bool IsPositiveNumber(std::u16string_view text)
{
    const auto value = settle::ToInt32(text);
    return value && *value > 0;
}

// A sheet can be settled when both names are typed, and both ratio terms
// and every stake that is typed are positive whole numbers.
bool Settleable(const settle::SheetInput& input)
{
    return !input.fighter1.empty() && !input.fighter2.empty() && IsPositiveNumber(input.ratio1)
        && IsPositiveNumber(input.ratio2)
        && std::all_of(input.stakes.begin(), input.stakes.end(),
            [](std::u16string_view stake) { return stake.empty() || IsPositiveNumber(stake); });
}

// What a winning row shows, from the processor's own arithmetic: the winner's
// term over the other's times the stake, for a draw the larger over the
// smaller, shown up to 50 and as "50 (MAX)" above.
std::string HardwareAmount(settle::Side outcome, std::int32_t k1, std::int32_t k2, std::int32_t stake)
{
    const std::int64_t payout = outcome == settle::Side::Fighter1 ? hardware::TruncQuotientTimes(k1, k2, stake)
        : outcome == settle::Side::Fighter2                       ? hardware::TruncQuotientTimes(k2, k1, stake)
                                            : hardware::TruncQuotientTimes(std::max(k1, k2), std::min(k1, k2), stake);
    return payout > 50 ? "50 (MAX)" : std::to_string(payout);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const auto outcome = static_cast<settle::Side>(data[0] % 3);
    std::array<settle::Side, settle::kRows> choices{};
    for (int i = 0; i < settle::kRows; ++i)
        choices[i] = static_cast<settle::Side>((data[0] >> (i % 4)) % 3);

    std::u16string units;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

    std::vector<std::u16string_view> texts;
    std::u16string_view rest = units;
    while (texts.size() < 11) {
        const auto cut = rest.find(u'\xFFFF');
        texts.push_back(rest.substr(0, cut));
        rest = cut == std::u16string_view::npos ? std::u16string_view{} : rest.substr(cut + 1);
    }

    std::vector<std::int32_t> positive;
    for (const auto text : texts) {
        const auto value = settle::ToInt32(text);
        if (value && *value > 0) {
            const auto payout = settle::ExtendedTruncQuotientTimes(*value, 1, *value);
            if (payout != std::int64_t{*value} * *value)
                std::abort();
            positive.push_back(*value);
        }
    }
    // Every three positive values in a row, as numerator, denominator and stake.
    for (std::size_t i = 0; i + 2 < positive.size(); ++i)
        CheckAgainstHardware(positive[i], positive[i + 1], positive[i + 2]);

    settle::SheetInput input{texts[0], texts[1], texts[2], texts[3], {}};
    for (int i = 0; i < settle::kRows; ++i)
        input.stakes[i] = texts[4 + i];
    const auto result = settle::SettleSheet(outcome, input, choices, 50);
    if (result.inputOk != Settleable(input))
        std::abort();
    for (int i = 0; i < settle::kRows; ++i) {
        const auto& row = result.rows[i];
        const auto stake = input.stakes[i];
        if (!result.inputOk || stake.empty()) {
            if (row.look != settle::RowLook::Untouched)
                std::abort();
        } else if (choices[i] != outcome) {
            if (row.look != settle::RowLook::Lost || row.stake != stake)
                std::abort();
        } else {
            if (row.look != settle::RowLook::Won)
                std::abort();
            if (hardware::kExtended
                && row.amount
                    != HardwareAmount(outcome, *settle::ToInt32(input.ratio1), *settle::ToInt32(input.ratio2),
                        *settle::ToInt32(stake)))
                std::abort();
        }
    }
    return 0;
}
