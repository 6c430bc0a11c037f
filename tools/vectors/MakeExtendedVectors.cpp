// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Writes the test vectors of the extended payout, trunc(numerator /
// denominator * stake), as the processor's own 80-bit arithmetic computes it.
// Run once on a processor whose long double has a 64-bit significand (x86-64
// with GCC or Clang):
//   build/tools/tools/make_extended_vectors > tests/settle/extended_vectors.txt
// The vectors then check the integer emulation on every other processor.
#include "HardwareExtended.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace {

struct Vector {
    std::int32_t numerator, denominator, stake;
};

std::int64_t Extended(const Vector& v)
{
    return hardware::TruncQuotientTimes(v.numerator, v.denominator, v.stake);
}

std::int64_t Double(const Vector& v)
{
    const double quotient = static_cast<double>(v.numerator) / static_cast<double>(v.denominator);
    return static_cast<std::int64_t>(quotient * static_cast<double>(v.stake));
}

std::int64_t TrueQuotient(const Vector& v)
{
    return std::int64_t{v.numerator} * v.stake / v.denominator;
}

} // namespace

int main()
{
    if (!hardware::kExtended) {
        std::fprintf(stderr, "long double has no 64-bit significand here\n");
        return 1;
    }

    std::mt19937_64 random(20261218);
    auto upTo = [&](std::int32_t most) { return std::uniform_int_distribution<std::int32_t>(1, most)(random); };
    auto term = [&] {
        constexpr std::int32_t kRanges[] = {100, 65535, 2147483647};
        return upTo(kRanges[random() % 3]);
    };

    // Each kind in equal numbers: where the extended answer differs from the
    // true quotient, where it differs from double, and plain random cases.
    constexpr int kPerKind = 1000;
    std::vector<Vector> offTrue, offDouble, plain;
    while (offTrue.size() < kPerKind || offDouble.size() < kPerKind || plain.size() < kPerKind) {
        Vector v{term(), term(), term()};
        // A stake that is a multiple of the denominator makes the true answer
        // a whole number: the one place where rounding the quotient down can
        // lose a unit.
        if (random() % 2 == 0) {
            const std::int64_t multiple = std::int64_t{v.denominator} * upTo(1000);
            if (multiple <= std::numeric_limits<std::int32_t>::max())
                v.stake = static_cast<std::int32_t>(multiple);
        }
        const std::int64_t extended = Extended(v);
        if (extended != TrueQuotient(v)) {
            if (offTrue.size() < kPerKind)
                offTrue.push_back(v);
        } else if (extended != Double(v)) {
            if (offDouble.size() < kPerKind)
                offDouble.push_back(v);
        } else if (plain.size() < kPerKind) {
            plain.push_back(v);
        }
    }

    std::printf("# numerator denominator stake payout: trunc(numerator / denominator * stake) in 80-bit\n"
                "# extended arithmetic (x86-64 long double), written by MakeExtendedVectors.cpp.\n");
    const Vector edges[] = {{1, 41, 41}, {1, 49, 49}, {13, 11, 11}, {2147483647, 1, 2147483647},
        {1, 2147483647, 2147483647}, {2147483647, 2147483646, 1}};
    for (const auto* kind : {&offTrue, &offDouble, &plain})
        for (const Vector& v : *kind)
            std::printf("%d %d %d %lld\n", v.numerator, v.denominator, v.stake, static_cast<long long>(Extended(v)));
    for (const Vector& v : edges)
        std::printf("%d %d %d %lld\n", v.numerator, v.denominator, v.stake, static_cast<long long>(Extended(v)));
    return 0;
}
