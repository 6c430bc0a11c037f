// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The integer emulation of the extended quotient-then-product against the
// processor's own 80-bit arithmetic: live where the processor has it, and
// everywhere through vectors it wrote once.
#include "ExtendedArithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr bool kHardwareExtended = std::numeric_limits<long double>::digits == 64;

std::int64_t HardwareExtended(std::int32_t ka, std::int32_t kb, std::int32_t s)
{
    const long double quotient = static_cast<long double>(ka) / static_cast<long double>(kb);
    const long double product = quotient * static_cast<long double>(s);
    return static_cast<std::int64_t>(product);
}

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
    if (!kHardwareExtended)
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
        const auto expected = HardwareExtended(ka, kb, s);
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

std::vector<RecordedVector> ReadVectors(const char* path)
{
    std::vector<RecordedVector> vectors;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        RecordedVector v{};
        fields >> v.numerator >> v.denominator >> v.stake >> v.payout;
        if (!fields)
            ADD_FAILURE() << "unreadable vector: " << line;
        vectors.push_back(v);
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
