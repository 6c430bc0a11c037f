#include "IntegerConversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct ConversionCase {
    const char* name;
    std::u16string text;
    std::optional<std::int32_t> expected;
};

void PrintTo(const ConversionCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, Converts)
{
    EXPECT_EQ(settle::ToInt32(GetParam().text), GetParam().expected);
}

const ConversionCase kCases[] = {
    {"Zero", u"0", 0},
    {"Plain", u"42", 42},
    {"LeadingZeros", u"0007", 7},
    {"LeadingBlanks", u"   12", 12},
    {"BlankThenZeros", u" 007", 7},
    {"Plus", u"+5", 5},
    {"Minus", u"-5", -5},
    {"MinusZero", u"-0", 0},
    {"BlanksBeforeSign", u"  -3", -3},
    {"Largest", u"2147483647", 2147483647},
    {"JustTooLarge", u"2147483648", std::nullopt},
    {"Smallest", u"-2147483648", -2147483647 - 1},
    {"JustTooSmall", u"-2147483649", std::nullopt},
    {"ManyDigitsOverflow", u"99999999999999999999", std::nullopt},
    {"LongZerosThenOne", std::u16string(100000, u'0') + u"1", 1},
    {"DollarHex", u"$A", 10},
    {"DollarHexLower", u"$ff", 255},
    {"SmallX", u"x10", 16},
    {"CapitalX", u"X1F", 31},
    {"ZeroX", u"0x1a", 26},
    {"ZeroCapitalX", u"0XFF", 255},
    {"HexAllBitsIsMinusOne", u"$FFFFFFFF", -1},
    {"HexMinusAllBitsIsOne", u"-$FFFFFFFF", 1},
    {"HexTopBit", u"$80000000", -2147483647 - 1},
    {"HexMinusTopBitWraps", u"-$80000000", -2147483647 - 1},
    {"HexLargestPositive", u"$7FFFFFFF", 2147483647},
    {"HexLeadingZerosDontCount", u"$000000000FFFFFFFF", -1},
    {"Hex33Bits", u"$100000000", std::nullopt},
    {"HexWithSign", u"+x7", 7},
    {"HexAfterBlanks", u"  $10", 16},
    {"Empty", u"", std::nullopt},
    {"BlanksOnly", u"   ", std::nullopt},
    {"SignAlone", u"-", std::nullopt},
    {"PlusAlone", u"+", std::nullopt},
    {"TwoSigns", u"+-1", std::nullopt},
    {"DoubleMinus", u"--1", std::nullopt},
    {"PrefixAloneDollar", u"$", std::nullopt},
    {"PrefixAloneZeroX", u"0x", std::nullopt},
    {"PrefixAloneX", u"-x", std::nullopt},
    {"TwoPrefixes", u"$0x1", std::nullopt},
    {"HexDigitAfterDecimal", u"1A", std::nullopt},
    {"BadHexDigit", u"$G", std::nullopt},
    {"TrailingBlank", u"12 ", std::nullopt},
    {"LeadingTab", u"\t12", std::nullopt},
    {"TrailingTab", u"12\t", std::nullopt},
    {"BlankAfterSign", u"- 1", std::nullopt},
    {"DecimalPoint", u"1.0", std::nullopt},
    {"Exponent", u"1e3", std::nullopt},
    {"Comma", u"1,000", std::nullopt},
    {"EmbeddedNul", std::u16string(u"12\0" "3", 4), std::nullopt},
    {"LeadingNul", std::u16string(u"\0" "5", 2), std::nullopt},
    {"ArabicIndicDigit", u"\u0661", std::nullopt},
    {"FullwidthDigit", u"\uFF11", std::nullopt},
    {"NonBreakingSpace", u"\u00A012", std::nullopt},
    {"CyrillicLetter", u"\u0425", std::nullopt},
    {"LoneSurrogate", u"\xD800" "1", std::nullopt},
    {"MegabyteOfBlanksThenDigit", std::u16string(1 << 20, u' ') + u"9", 9},
    {"MegabyteOfDigits", std::u16string(1 << 20, u'9'), std::nullopt},
    {"MegabyteOfHexZeros", u"$" + std::u16string(1 << 20, u'0'), 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, ConversionTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
