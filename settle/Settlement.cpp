#include "Settlement.h"

#include "ExtendedArithmetic.h"
#include "IntegerConversion.h"

#include <optional>

namespace settle {
namespace {

bool IsPositive(std::optional<std::int32_t> value) noexcept
{
    return value && *value > 0;
}

bool FightPanelValid(const SheetInput& input) noexcept
{
    if (input.fighter1.empty() || input.fighter2.empty() || input.kurs1.empty() || input.kurs2.empty())
        return false;
    const auto k1 = ToInt32(input.kurs1);
    const auto k2 = ToInt32(input.kurs2);
    return k1 && k2 && *k1 > 0 && *k2 > 0;
}

} // namespace

bool CheckInput(const SheetInput& input) noexcept
{
    bool result = FightPanelValid(input);
    for (const auto stake : input.stakes) {
        if (!stake.empty() && !IsPositive(ToInt32(stake)))
            result = false;
    }
    return result;
}

std::int64_t Payout(Side outcome, std::int32_t k1, std::int32_t k2, std::int32_t stake) noexcept
{
    switch (outcome) {
    case Side::Fighter1:
        return ExtendedTruncQuotientTimes(k1, k2, stake);
    case Side::Fighter2:
        return ExtendedTruncQuotientTimes(k2, k1, stake);
    case Side::Draw:
        if (k1 == k2)
            return stake;
        return k1 > k2 ? ExtendedTruncQuotientTimes(k1, k2, stake) : ExtendedTruncQuotientTimes(k2, k1, stake);
    }
    return 0;
}

std::string AmountText(std::int64_t payout, std::int32_t maxWin)
{
    if (payout > maxWin)
        return std::to_string(maxWin) + " (MAX)";
    return std::to_string(payout);
}

Settlement SettleSheet(Side outcome, const SheetInput& input, const std::array<Side, kRows>& choices,
                       std::int32_t maxWin)
{
    Settlement settlement;
    settlement.inputOk = CheckInput(input);
    if (!settlement.inputOk)
        return settlement;

    const std::int32_t k1 = *ToInt32(input.kurs1);
    const std::int32_t k2 = *ToInt32(input.kurs2);
    for (int i = 0; i < kRows; ++i) {
        const auto stake = input.stakes[i];
        RowResult& row = settlement.rows[i];
        if (stake.empty())
            continue;
        if (choices[i] == outcome) {
            row.look = RowLook::Won;
            row.amount = AmountText(Payout(outcome, k1, k2, *ToInt32(stake)), maxWin);
        } else {
            row.look = RowLook::Lost;
            row.stake = stake;
        }
    }
    return settlement;
}

} // namespace settle
