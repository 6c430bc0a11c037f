// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// libFuzzer target: the conversion and the whole-sheet settlement on
// arbitrary texts. The input is split at 0xFFFF units into the sheet's
// eleven texts and read as UTF-16. Where long double has a 64-bit
// significand, every payout is also compared with the processor's own
// extended arithmetic.
#include "ExtendedArithmetic.h"
#include "IntegerConversion.h"
#include "Settlement.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

void CheckAgainstHardware(std::int32_t numerator, std::int32_t denominator, std::int32_t stake)
{
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        const long double quotient = static_cast<long double>(numerator) / static_cast<long double>(denominator);
        const auto hardware = static_cast<std::int64_t>(quotient * static_cast<long double>(stake));
        if (settle::ExtendedTruncQuotientTimes(numerator, denominator, stake) != hardware)
            std::abort();
    }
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
    if (result.inputOk != settle::CheckInput(input))
        std::abort();
    for (int i = 0; i < settle::kRows; ++i) {
        const auto& row = result.rows[i];
        if (!result.inputOk && row.look != settle::RowLook::Untouched)
            std::abort();
        if (row.look == settle::RowLook::Lost && row.stake != input.stakes[i])
            std::abort();
    }
    return 0;
}
