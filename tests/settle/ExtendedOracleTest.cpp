// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The integer emulation of the extended quotient-then-product against the
// processor's own 80-bit arithmetic: live where the processor has it, and
// everywhere through vectors it wrote once.
#include "ExtendedArithmetic.h"
#include "HardwareExtended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::int32_t> Boundaries()
{
    std::vector<std::int32_t> values
        = {1, 2, 3, 5, 7, 10, 11, 13, 41, 49, 50, 51, 99, 100, 1000, 65535, 65536, 2147483646, 2147483647};
    for (int bit = 1; bit < 31; ++bit) {
        const std::int32_t power = std::int32_t{1} << bit;
        values.insert(values.end(), {power - 1, power, power + 1});
    }
    return values;
}

TEST(ExtendedOracleTest, AgreesWithHardwareOnAMillionTriples)
{
    if (!hardware::kExtended)
        GTEST_SKIP() << "no 64-bit-significand long double on this compiler and processor";

    std::mt19937_64 random(20261218);
    std::uniform_int_distribution<std::int32_t> ranges[] = {
        std::uniform_int_distribution<std::int32_t>(1, 100),
        std::uniform_int_distribution<std::int32_t>(1, 65535),
        std::uniform_int_distribution<std::int32_t>(1, 2147483647),
    };

    long checked = 0;
    auto check = [&](std::int32_t ka, std::int32_t kb, std::int32_t s) {
        ++checked;
        const auto expected = hardware::TruncQuotientTimes(ka, kb, s);
        const auto actual = settle::ExtendedTruncQuotientTimes(ka, kb, s);
        if (actual != expected)
            ADD_FAILURE() << ka << " / " << kb << " * " << s << ": " << actual << " instead of " << expected;
        return actual == expected;
    };

    const auto boundaries = Boundaries();
    int failures = 0;
    for (const auto ka : boundaries)
        for (const auto kb : boundaries)
            for (const auto s : boundaries)
                failures += !check(ka, kb, s);

    // Each term drawn from a small, medium or full range of its own.
    auto draw = [&] { return ranges[random() % 3](random); };
    for (int round = 0; round < 1200000 && failures < 20; ++round)
        failures += !check(draw(), draw(), draw());

    RecordProperty("triples", std::to_string(checked));
    std::printf("checked %ld triples against the hardware extended format\n", checked);
}

struct RecordedVector {
    std::int32_t numerator, denominator, stake;
    std::int64_t payout;
};

// One line of the vectors: three terms greater than 0 and a payout of at
// least 0, and nothing else; std::nullopt for any other line.
std::optional<RecordedVector> ParseVector(const std::string& line)
{
    std::istringstream fields(line);
    RecordedVector v{};
    fields >> v.numerator >> v.denominator >> v.stake >> v.payout;
    if (!fields || !(fields >> std::ws).eof())
        return std::nullopt;
    if (v.numerator <= 0 || v.denominator <= 0 || v.stake <= 0 || v.payout < 0)
        return std::nullopt;
    return v;
}

TEST(ExtendedOracleTest, ReadsOnlyWellFormedVectorLines)
{
    const auto v = ParseVector("13 11 11 12");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->numerator, 13);
    EXPECT_EQ(v->denominator, 11);
    EXPECT_EQ(v->stake, 11);
    EXPECT_EQ(v->payout, 12);
    for (const char* line : {"13 11 11", "13 0 11 0", "0 11 11 0", "13 11 -11 0", "13 11 11 -1", "13 11 11 12 5",
             "13 11 11 12x", "x 11 11 12", "13 11 2147483648 0"})
        EXPECT_FALSE(ParseVector(line)) << line;
}

// The vectors of the file; a line that does not read fails the test with
// its number and is left out, so that a broken file cannot feed the
// arithmetic below a zero denominator.
std::vector<RecordedVector> ReadVectors(const char* path)
{
    std::vector<RecordedVector> vectors;
    std::ifstream file(path);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        if (const auto v = ParseVector(line))
            vectors.push_back(*v);
        else
            ADD_FAILURE() << path << ":" << number << ": unreadable vector: " << line;
    }
    return vectors;
}

TEST(ExtendedOracleTest, MatchesTheVectorsTheHardwareWrote)
{
    const auto vectors = ReadVectors(EXTENDED_VECTORS);
    ASSERT_FALSE(vectors.empty()) << "no vectors in " << EXTENDED_VECTORS;

    int failures = 0, offTrue = 0, offDouble = 0;
    for (const auto& v : vectors) {
        const auto actual = settle::ExtendedTruncQuotientTimes(v.numerator, v.denominator, v.stake);
        if (actual != v.payout && ++failures <= 20)
            ADD_FAILURE() << v.numerator << " / " << v.denominator << " * " << v.stake << ": " << actual
                          << " instead of " << v.payout;
        offTrue += v.payout != std::int64_t{v.numerator} * v.stake / v.denominator;
        const double quotient = static_cast<double>(v.numerator) / static_cast<double>(v.denominator);
        offDouble += v.payout != static_cast<std::int64_t>(quotient * static_cast<double>(v.stake));
    }
    // The vectors are worth keeping only while they hold the cases that
    // neither the true quotient nor double precision would get right.
    EXPECT_GE(offTrue, 1000);
    EXPECT_GE(offDouble, 1000);
}

} // namespace
