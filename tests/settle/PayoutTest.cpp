// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "Settlement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using settle::Side;

// Checks the payout for a winning bet and the text that shows it, each with a table of cases run
// through a parameterised test. The payout cases give the outcome, the two terms of the odds and
// the stake, and expect an exact 64-bit amount. The amount cases take such a payout and expect
// either its digits or the cap of 50. The two halves share no state.
struct PayoutCase {
    const char* name;
    Side outcome;
    std::int32_t k1, k2, stake;
    std::int64_t expected;
};

void PrintTo(const PayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class PayoutTest : public testing::TestWithParam<PayoutCase> {};

TEST_P(PayoutTest, PaysByTheOutcomeRule)
{
    const auto& c = GetParam();
    // A win of Fighter1 pays stake times k1/k2, one of Fighter2 stake times k2/k1, and a draw uses
    // the larger term over the smaller. At 2 to 3 a stake of 12 gives 8 or 18. The fraction is
    // dropped: 13/11 times 11 falls just short of 13 and pays 12.
    EXPECT_EQ(settle::Payout(c.outcome, c.k1, c.k2, c.stake), c.expected);
}

// Where the quotient is inexact, the 64-bit significand decides: double
// precision or multiplying first would give the other answer.
const PayoutCase kPayouts[] = {
    {"Fighter2TwoToThree", Side::Fighter2, 2, 3, 12, 18},
    {"Fighter1TwoToThree", Side::Fighter1, 2, 3, 12, 8},
    {"OneToFortyOneStakeFortyOnePaysZero", Side::Fighter1, 1, 41, 41, 0},
    {"OneToFortyNineStakeFortyNinePaysOne", Side::Fighter1, 1, 49, 49, 1},
    {"ThirteenToElevenPaysTwelve", Side::Fighter1, 13, 11, 11, 12},
    {"ThirteenToElevenDrawPaysTwelve", Side::Draw, 13, 11, 11, 12},
    {"ElevenToThirteenDrawUsesLargerOverSmaller", Side::Draw, 11, 13, 11, 12},
    {"ThirteenToElevenFighter2", Side::Fighter2, 13, 11, 13, 11},
    {"ThreeToOneFighter2PaysZero", Side::Fighter2, 3, 1, 1, 0},
    {"DrawTwoToThree", Side::Draw, 2, 3, 10, 15},
    {"DrawThreeToTwo", Side::Draw, 3, 2, 10, 15},
    {"DrawEqualTermsPaysStake", Side::Draw, 5, 5, 7, 7},
    {"DrawEqualTermsLargestStake", Side::Draw, 2147483647, 2147483647, 2147483647, 2147483647},
    {"EvenOdds", Side::Fighter1, 1, 1, 100, 100},
    {"LargestTermsEqual", Side::Fighter1, 2147483647, 2147483647, 3, 3},
    {"BeyondThirtyTwoBits", Side::Fighter1, 2147483647, 1, 2147483647, 4611686014132420609},
    {"BeyondThirtyTwoBitsDraw", Side::Draw, 1, 2147483647, 2147483647, 4611686014132420609},
    {"TinyQuotient", Side::Fighter2, 2147483647, 1, 2147483647, 1},
    {"TinyQuotientSmallStake", Side::Fighter2, 2147483647, 1, 2147483646, 0},
};

INSTANTIATE_TEST_SUITE_P(
    Rules, PayoutTest, testing::ValuesIn(kPayouts), [](const auto& info) { return std::string(info.param.name); });

struct AmountCase {
    const char* name;
    std::int64_t payout;
    const char* expected;
};

void PrintTo(const AmountCase& c, std::ostream* os)
{
    *os << c.name;
}

class AmountTextTest : public testing::TestWithParam<AmountCase> {};

TEST_P(AmountTextTest, ShowsDigitsOrTheCap)
{
    // The cap itself still shows as plain digits: 50 gives "50", and 51 is the first payout to
    // give "50 (MAX)".
    EXPECT_EQ(settle::AmountText(GetParam().payout, 50), GetParam().expected);
}

const AmountCase kAmounts[] = {
    {"Zero", 0, "0"},
    {"Fifty", 50, "50"},
    {"FiftyOne", 51, "50 (MAX)"},
    {"Hundred", 100, "50 (MAX)"},
    {"BeyondThirtyTwoBits", 4611686014132420609, "50 (MAX)"},
    {"Small", 18, "18"},
};

INSTANTIATE_TEST_SUITE_P(
    Texts, AmountTextTest, testing::ValuesIn(kAmounts), [](const auto& info) { return std::string(info.param.name); });

} // namespace
