// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "Settlement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using settle::RowLook;
using settle::Side;

// Checks how a whole sheet of bets is validated and then settled. A Sheet starts out valid, with
// names, odds of 1 to 1 and no stakes; a test changes some of its texts and Input() turns it into
// what the settle functions take. The first group asks only whether CheckInput accepts the sheet.
// The second runs SettleSheet with a cap of 50 and looks at the result row by row.
struct Sheet {
    std::u16string fighter1 = u"Боец №1";
    std::u16string fighter2 = u"Боец №2";
    std::u16string ratio1 = u"1";
    std::u16string ratio2 = u"1";
    std::array<std::u16string, settle::kRows> stakes;
    std::array<Side, settle::kRows> choices{};

    // The first four texts are passed by position, so their order has to match the members of
    // SheetInput; swapping the two ratios would still compile. The stakes start empty and are
    // filled in by the loop.
    settle::SheetInput Input() const
    {
        settle::SheetInput input{fighter1, fighter2, ratio1, ratio2, {}};
        for (int i = 0; i < settle::kRows; ++i)
            input.stakes[i] = stakes[i];
        return input;
    }
};

// The fields at fault, named as the rows name them: "fighter1 ratio2 stake4".
struct CheckCase {
    const char* name;
    Sheet sheet;
    const char* faults;
};

std::string Named(const settle::InputFaults& faults)
{
    std::string named;
    const auto add = [&named](bool fault, const std::string& field) {
        if (fault)
            named += (named.empty() ? "" : " ") + field;
    };
    add(faults.fighter1, "fighter1");
    add(faults.fighter2, "fighter2");
    add(faults.ratio1, "ratio1");
    add(faults.ratio2, "ratio2");
    for (int i = 0; i < settle::kRows; ++i)
        add(faults.stakes[i], "stake" + std::to_string(i + 1));
    return named;
}

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each case starts from a fresh valid sheet, so the answer comes down to the one change made to
// it. The parameter is a plain function pointer, which accepts only lambdas that capture nothing.
Sheet With(void (*change)(Sheet&))
{
    Sheet sheet;
    change(sheet);
    return sheet;
}

class CheckInputTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckInputTest, Answers)
{
    const std::string faults = GetParam().faults;
    const auto input = GetParam().sheet.Input();
    EXPECT_EQ(settle::CheckInput(input), faults.empty());
    const auto settled = settle::SettleSheet(Side::Fighter1, input, GetParam().sheet.choices, 50);
    EXPECT_EQ(settled.inputOk, faults.empty());
    EXPECT_EQ(Named(settled.faults), faults);
}

const CheckCase kChecks[] = {
    {"DefaultsWithoutStakes", Sheet{}, ""},
    {"EmptyFighter1", With([](Sheet& s) { s.fighter1.clear(); }), "fighter1"},
    {"EmptyFighter2", With([](Sheet& s) { s.fighter2.clear(); }), "fighter2"},
    {"BothFightersEmpty", With([](Sheet& s) {
         s.fighter1.clear();
         s.fighter2.clear();
     }),
        "fighter1 fighter2"},
    {"BlankFighterNamePasses", With([](Sheet& s) { s.fighter1 = u" "; }), ""},
    {"EmptyRatio1", With([](Sheet& s) { s.ratio1.clear(); }), "ratio1"},
    {"EmptyRatio2", With([](Sheet& s) { s.ratio2.clear(); }), "ratio2"},
    {"BlankRatio", With([](Sheet& s) { s.ratio2 = u"  "; }), "ratio2"},
    {"ZeroRatio", With([](Sheet& s) { s.ratio1 = u"0"; }), "ratio1"},
    {"ZeroRatio2", With([](Sheet& s) { s.ratio2 = u"0"; }), "ratio2"},
    {"ZeroRatio2Hex", With([](Sheet& s) { s.ratio2 = u"$0"; }), "ratio2"},
    {"NegativeRatio", With([](Sheet& s) { s.ratio2 = u"-3"; }), "ratio2"},
    {"HexRatio", With([](Sheet& s) { s.ratio1 = u"$A"; }), ""},
    {"GoodStakes", With([](Sheet& s) {
         s.stakes = {u"6", u"12", u" 007", u"$A", u"-$FFFFFFFF", u"2147483647", u""};
     }),
        ""},
    {"ZeroStake", With([](Sheet& s) { s.stakes[3] = u"0"; }), "stake4"},
    {"NegativeStake", With([](Sheet& s) { s.stakes[6] = u"-1"; }), "stake7"},
    {"HexMinusOneStake", With([](Sheet& s) { s.stakes[0] = u"$FFFFFFFF"; }), "stake1"},
    {"StakeTooLarge", With([](Sheet& s) { s.stakes[1] = u"2147483648"; }), "stake2"},
    {"StakeTrailingBlank", With([](Sheet& s) { s.stakes[2] = u"5 "; }), "stake3"},
    {"StakeDecimalPoint", With([](Sheet& s) { s.stakes[2] = u"5.0"; }), "stake3"},
    {"StakeBlanksOnly", With([](Sheet& s) { s.stakes[4] = u"   "; }), "stake5"},
    {"BadStakeWithBadFightPanel", With([](Sheet& s) {
         s.fighter1.clear();
         s.stakes[5] = u"x";
     }),
        "fighter1 stake6"},
    // Every field at fault is named, not only the first the check meets.
    {"EverythingWrong", With([](Sheet& s) {
         s.fighter1.clear();
         s.fighter2.clear();
         s.ratio1 = u"0";
         s.ratio2 = u"";
         s.stakes = {u"-1", u"6", u"x", u"", u"0", u"$A", u"1.5"};
     }),
        "fighter1 fighter2 ratio1 ratio2 stake1 stake3 stake5 stake7"},
};

INSTANTIATE_TEST_SUITE_P(
    Sheets, CheckInputTest, testing::ValuesIn(kChecks), [](const auto& info) { return std::string(info.param.name); });

// Fighter2 wins at odds of 2 to 3. The 6 on Fighter1 is lost, and the 12 on Fighter2 pays 12 * 3 /
// 2 = 18, below the cap. Rows without a stake must stay untouched.
TEST(SettleSheetTest, SettlesTheRoadOfOneSettlement)
{
    Sheet sheet;
    sheet.ratio1 = u"2";
    sheet.ratio2 = u"3";
    sheet.stakes[0] = u"6";
    sheet.choices[0] = Side::Fighter1;
    sheet.stakes[1] = u"12";
    sheet.choices[1] = Side::Fighter2;

    const auto input = sheet.Input();
    const auto result = settle::SettleSheet(Side::Fighter2, input, sheet.choices, 50);

    // The test stops here if the input was refused, since the checks on the rows mean something
    // only for a settled sheet.
    ASSERT_TRUE(result.inputOk);
    EXPECT_EQ(result.rows[0].look, RowLook::Lost);
    EXPECT_EQ(result.rows[0].stake, u"6");
    EXPECT_EQ(result.rows[1].look, RowLook::Won);
    EXPECT_EQ(result.rows[1].amount, "18");
    for (int i = 2; i < settle::kRows; ++i)
        EXPECT_EQ(result.rows[i].look, RowLook::Untouched) << "row " << i + 1;
}

TEST(SettleSheetTest, LostRowKeepsTheStakeAsTypedAndWonRowUsesItsValue)
{
    Sheet sheet;
    // At the default odds of 1 to 1 a draw pays the stake itself, so each amount shows the value
    // read from the text: $A becomes 10 and -$FFFFFFFF becomes 1. The stakes 50 and 51 lie on
    // either side of the cap. The empty row stays untouched although its choice would have won.
    sheet.stakes = {u" 007", u"-$FFFFFFFF", u"$A", u"100", u"", u"50", u"51"};
    sheet.choices = {Side::Fighter1, Side::Draw, Side::Draw, Side::Draw, Side::Draw, Side::Draw, Side::Draw};

    const auto input = sheet.Input();
    const auto result = settle::SettleSheet(Side::Draw, input, sheet.choices, 50);

    ASSERT_TRUE(result.inputOk);
    EXPECT_EQ(result.rows[0].look, RowLook::Lost);
    // A lost row hands back the typed text, leading blank and zeros included, and not the number
    // 7.
    EXPECT_EQ(result.rows[0].stake, u" 007");
    EXPECT_EQ(result.rows[1].amount, "1");
    EXPECT_EQ(result.rows[2].amount, "10");
    EXPECT_EQ(result.rows[3].amount, "50 (MAX)");
    EXPECT_EQ(result.rows[4].look, RowLook::Untouched);
    EXPECT_EQ(result.rows[5].amount, "50");
    EXPECT_EQ(result.rows[6].amount, "50 (MAX)");
}

// The 6 in the first row is a good stake by itself, but "abc" in the second makes the whole sheet
// faulty, so even the good row must not be settled.
TEST(SettleSheetTest, FaultyInputSettlesNothing)
{
    Sheet sheet;
    sheet.stakes[0] = u"6";
    sheet.stakes[1] = u"abc";

    const auto input = sheet.Input();
    const auto result = settle::SettleSheet(Side::Fighter1, input, sheet.choices, 50);

    EXPECT_FALSE(result.inputOk);
    for (const auto& row : result.rows)
        EXPECT_EQ(row.look, RowLook::Untouched);
}

// One row answered again on its own: what the whole sheet's settlement gave
// that row, whatever the names and the other rows hold now; nothing where the
// ratio or the row's own stake cannot be settled.
struct RowCase {
    const char* name;
    const char16_t* ratio1;
    const char16_t* ratio2;
    const char16_t* stake;
    Side choice;
    const char* answer; // "won AMOUNT", "lost STAKE" or "none"
};

void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettleRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(SettleRowTest, AnswersAsTheSheetDid)
{
    const RowCase& c = GetParam();
    const auto row = settle::SettleRow(Side::Fighter2, c.ratio1, c.ratio2, c.stake, c.choice, 50);
    std::string answer = "none";
    if (row && row->look == RowLook::Won)
        answer = "won " + row->amount;
    else if (row && row->look == RowLook::Lost)
        answer = "lost " + std::string(row->stake.begin(), row->stake.end());
    EXPECT_EQ(answer, c.answer);
    if (!row)
        return;
    // The whole sheet, this row in it, answers the same, also with a row beside it.
    Sheet sheet;
    sheet.ratio1 = c.ratio1;
    sheet.ratio2 = c.ratio2;
    sheet.stakes[2] = c.stake;
    sheet.choices[2] = c.choice;
    sheet.stakes[4] = u"9";
    const auto settled = settle::SettleSheet(Side::Fighter2, sheet.Input(), sheet.choices, 50);
    ASSERT_TRUE(settled.inputOk);
    EXPECT_EQ(settled.rows[2].look, row->look);
    EXPECT_EQ(settled.rows[2].amount, row->amount);
    EXPECT_EQ(settled.rows[2].stake, row->stake);
}

const RowCase kRows[] = {
    {"Won", u"2", u"3", u"12", Side::Fighter2, "won 18"},
    {"WonHexCapped", u"$2", u"3", u"0x64", Side::Fighter2, "won 50 (MAX)"},
    {"LostAsTyped", u"2", u"3", u" 007", Side::Fighter1, "lost  007"},
    {"LostOnADraw", u"2", u"3", u"-$FFFFFFFF", Side::Draw, "lost -$FFFFFFFF"},
    {"Ratio1Faulty", u"0", u"3", u"12", Side::Fighter2, "none"},
    {"Ratio2Faulty", u"2", u"x", u"12", Side::Fighter2, "none"},
    {"StakeFaulty", u"2", u"3", u"12 ", Side::Fighter2, "none"},
    {"StakeNotPositive", u"2", u"3", u"-12", Side::Fighter1, "none"},
};

INSTANTIATE_TEST_SUITE_P(
    Rows, SettleRowTest, testing::ValuesIn(kRows), [](const auto& info) { return std::string(info.param.name); });

TEST(SettleSheetTest, TheSlotsWordsAreTheSheets)
{
    EXPECT_EQ(settle::StatusWord(RowLook::Won), "Выиграно:");
    EXPECT_EQ(settle::StatusWord(RowLook::Lost), "Потеряно:");
    EXPECT_EQ(settle::StatusWord(RowLook::Untouched), "");
}

} // namespace
