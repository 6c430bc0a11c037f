// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "IntegerConversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The text copied into a buffer of exactly its length, with nothing after
// it: a read one unit past the end is an error the sanitizer and the
// standard library's checks see, where a QString or std::u16string would
// quietly offer its terminator.
class ExactBuffer {
public:
    // The buffer gets text.size() units and no terminator. An empty text is allowed: the array
    // then has length zero, and the view made from it is empty too.
    explicit ExactBuffer(std::u16string_view text)
        : units_(std::make_unique<char16_t[]>(text.size()))
        , size_(text.size())
    {
        // string_view's copy writes the units alone and adds no terminator, so the copy ends
        // exactly where the allocation does.
        text.copy(units_.get(), size_);
    }
    // The view borrows units_, so the ExactBuffer must outlive it. The tests keep the buffer in a
    // named local for as long as the view is in use.
    std::u16string_view View() const { return {units_.get(), size_}; }

private:
    std::unique_ptr<char16_t[]> units_;
    std::size_t size_;
};

// One char becomes one char16_t, which is right for ASCII alone; a UTF-8 sequence would come out
// as several wrong units. The texts passed in here hold blanks, signs, prefixes and digits.
std::u16string Widen(const std::string& ascii)
{
    return {ascii.begin(), ascii.end()};
}

// An expected value of nullopt means that the text must be refused, which is a different answer
// from 0. The name also becomes part of the gtest name, so it has to be unique and made of letters
// and digits.
struct ConversionCase {
    const char* name;
    std::u16string text;
    std::optional<std::int32_t> expected;
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// ConversionCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, Converts)
{
    // The text goes through ExactBuffer because the std::u16string in the parameter has a
    // terminator behind its last unit, which would hide a read past the end.
    const ExactBuffer buffer(GetParam().text);
    EXPECT_EQ(settle::ToInt32(buffer.View()), GetParam().expected);
}

// Decimal texts must fit the signed range, so 2147483648 is refused and -2147483648 is not.
// Hexadecimal texts are 32-bit patterns: $FFFFFFFF is -1, and a ninth significant digit is too
// much. The smallest value is spelled -2147483647 - 1 because 2147483648 does not fit an int.
// Texts with a NUL state their length, as a plain literal would end there, and are split so that
// "\0" does not take the next digit into its octal escape; the lone surrogate is split for its
// hexadecimal escape.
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
    {"DollarHexNine", u"$19", 25},
    {"ZeroXNineF", u"0x9F", 159},
    {"CapitalXAllDigits", u"X9aBc", 0x9ABC},
    {"DigitThenX", u"1x5", std::nullopt},
    {"ZeroAlone", u" 0", 0},
    {"ZeroThenDigit", u"05", 5},
    {"HexAllBitsIsMinusOne", u"$FFFFFFFF", -1},
    {"HexMinusAllBitsIsOne", u"-$FFFFFFFF", 1},
    {"HexTopBit", u"$80000000", -2147483647 - 1},
    {"HexMinusTopBitWraps", u"-$80000000", -2147483647 - 1},
    {"HexLargestPositive", u"$7FFFFFFF", 2147483647},
    {"HexLeadingZerosDontCount", u"$000000000FFFFFFFF", -1},
    {"Hex33Bits", u"$100000000", std::nullopt},
    {"HexWithSign", u"+x7", 7},
    {"HexAfterBlanks", u"  $10", 16},
    {"SignAfterPrefix", u"$-1", std::nullopt},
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
    {"EmbeddedNul",
        std::u16string(u"12\0"
                       "3",
            4),
        std::nullopt},
    {"LeadingNul",
        std::u16string(u"\0"
                       "5",
            2),
        std::nullopt},
    {"ArabicIndicDigit", u"\u0661", std::nullopt},
    {"FullwidthDigit", u"\uFF11", std::nullopt},
    {"NonBreakingSpace", u"\u00A012", std::nullopt},
    {"CyrillicLetter", u"\u0425", std::nullopt},
    {"LoneSurrogate",
        u"\xD800"
        "1",
        std::nullopt},
    {"MegabyteOfBlanksThenDigit", std::u16string(1 << 20, u' ') + u"9", 9},
    {"MegabyteOfDigits", std::u16string(1 << 20, u'9'), std::nullopt},
    {"MegabyteOfHexZeros", u"$" + std::u16string(1 << 20, u'0'), 0},
};

INSTANTIATE_TEST_SUITE_P(
    Texts, ConversionTest, testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

// Random values over the whole range, with the edges drawn often, each
// written by the C library and read back.
class RandomValues {
public:
    // A quarter of the draws come from edges_, a quarter lie between -1000 and 1000, and the
    // remaining half (remainders 2 and 3) covers the full range. A uniform draw alone would hardly
    // ever hit a limit or a short number.
    std::int32_t Next()
    {
        switch (random_() % 4) {
        case 0:
            return edges_[random_() % std::size(edges_)];
        case 1:
            return std::uniform_int_distribution<std::int32_t>(-1000, 1000)(random_);
        default:
            return std::uniform_int_distribution<std::int32_t>(
                std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())(random_);
        }
    }
    // Both ends are included: Count(3) gives 0, 1, 2 or 3. Callers that pick an array element
    // therefore pass the last index, not the length.
    std::size_t Count(std::size_t most) { return random_() % (most + 1); }
    bool Coin() { return random_() % 2 == 0; }
    std::mt19937_64& Engine() { return random_; }

private:
    // The fixed seed makes each RandomValues start the same sequence, so a failing round comes
    // back on the next run with the same library.
    std::mt19937_64 random_{20261218};
    // The neighbours sit where the number of digits changes, in decimal (9 and 10) or hexadecimal
    // (15 and 16, 0x0FFFFFFF and 0x10000000), and at both ends of the range.
    static constexpr std::int32_t edges_[] = {0, 1, -1, 9, 10, 15, 16, 255, 256, 0x7FFFFFFF, -0x7FFFFFFF - 1,
        -0x7FFFFFFF, 0x7FFFFFFE, 0x0FFFFFFF, 0x10000000};
};

constexpr int kRounds = 20000;

TEST(ConversionPropertyTest, DecimalReadsBack)
{
    RandomValues values;
    for (int round = 0; round < kRounds; ++round) {
        const std::int32_t value = values.Next();
        std::string text = std::string(values.Count(3), ' ');
        // A plus is added only to values that are not negative: std::to_string already writes the
        // minus, and "+-5" has two signs, which the conversion refuses.
        if (value >= 0 && values.Coin())
            text += '+';
        text += std::to_string(value);
        const ExactBuffer buffer(Widen(text));
        // ASSERT rather than EXPECT ends the test at the first wrong value, so a broken conversion
        // does not report up to 20000 failures.
        ASSERT_EQ(settle::ToInt32(buffer.View()), value) << text;
    }
}

TEST(ConversionPropertyTest, EveryHexadecimalFormReadsBack)
{
    const char* const prefixes[] = {"$", "x", "X", "0x", "0X"};
    RandomValues values;
    for (int round = 0; round < kRounds; ++round) {
        const std::int32_t value = values.Next();
        // The cast keeps the bit pattern, so -1 is printed as ffffffff, and it gives %x the
        // unsigned argument it requires. Eight digits and the terminator fit easily in the 16
        // chars.
        const auto bits = static_cast<std::uint32_t>(value);
        char digits[16];
        std::snprintf(digits, sizeof digits, values.Coin() ? "%X" : "%x", bits);
        const bool minus = values.Coin();
        std::string text = std::string(values.Count(3), ' ');
        text += minus ? "-" : values.Coin() ? "+" : "";
        // Count(4) reaches the last of the five prefixes; a prefix added to the array needs a
        // larger argument here.
        text += prefixes[values.Count(4)];
        // Up to twelve zeros before up to eight digits make texts of as many as 20 digits, which
        // must still convert because leading zeros do not count towards the 32 bits.
        text += std::string(values.Count(12), '0') + digits;
        // "-" negates the 32 bits modulo 2^32; the smallest value is its own negation.
        const std::int32_t expected = !minus                    ? value
            : value == std::numeric_limits<std::int32_t>::min() ? value
                                                                : -value;
        const ExactBuffer buffer(Widen(text));
        ASSERT_EQ(settle::ToInt32(buffer.View()), expected) << text;
    }
}

// The view is a window on a longer text: whatever follows its end (another
// digit, a prefix letter, a blank) must not be read.
TEST(ConversionPropertyTest, ViewIntoALongerBufferStopsAtItsEnd)
{
    const char* const forms[] = {"%d", "$%X", "0x%x", "X%x"};
    const char* const tails[] = {"7", "F", "x", " ", "0x1", "9999999999"};
    RandomValues values;
    for (int round = 0; round < kRounds; ++round) {
        // Clearing the top bit turns -1 into 2147483647, for example. The value is then never
        // negative, so %d writes no sign and the decimal and hexadecimal forms all stand for the
        // same expected number.
        const std::int32_t value = values.Next() & 0x7FFFFFFF;
        char text[32];
        std::snprintf(text, sizeof text, forms[values.Count(3)], value);
        const std::string head = std::string(values.Count(2), ' ') + text;
        // A plain string is used here instead of ExactBuffer, because real characters have to
        // follow the end of the view. With head "42" and tail "7" the answer must be 42; a
        // conversion that ran on would give 427.
        const std::u16string buffer = Widen(head + tails[values.Count(5)]);
        // Widen makes one unit of each char, so the length of head is also its length in the
        // widened text.
        const std::u16string_view view(buffer.data(), head.size());
        ASSERT_EQ(settle::ToInt32(view), value) << text;
    }
}

} // namespace
