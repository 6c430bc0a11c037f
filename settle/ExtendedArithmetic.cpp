// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "ExtendedArithmetic.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace settle {
namespace {

// An unsigned whole number of up to 128 bits, kept portable (no __int128).
struct Wide {
    std::uint64_t hi;
    std::uint64_t lo;
};

// The exact product a * b, any a and b; it is below 2^96.
Wide Multiply(std::uint64_t a, std::uint32_t b) noexcept
{
    const std::uint64_t low = (a & 0xFFFFFFFFu) * b;
    const std::uint64_t high = (a >> 32) * b;
    const std::uint64_t lo = low + (high << 32);
    return {(high >> 32) + (lo < low ? 1 : 0), lo}; // lo < low: the sum carried
}

// A positive extended value: significand * 2^exponent, top bit of the
// significand set.
struct Extended {
    std::uint64_t significand;
    int exponent;
};

// Rounds x * 2^exponent to a 64-bit significand, to nearest with ties to
// even; x must lie in 2^63 ... 2^96 - 1. A caller that has dropped non-zero
// bits below x already has set ("jammed") x's lowest bit, so that a dropped
// part is never mistaken for an exact half. The rounding itself has no
// branches: its direction is data, and a mispredicted branch costs more
// than the whole computation.
inline Extended RoundToExtended(Wide x, int exponent) noexcept
{
    assert(x.hi < (std::uint64_t{1} << 32) && (x.hi != 0 || x.lo >> 63 != 0));
    if (x.hi == 0)
        return {x.lo, exponent}; // already 64 bits
    const int dropped = 64 - std::countl_zero(x.hi); // 1 ... 32
    std::uint64_t significand = (x.hi << (64 - dropped)) | (x.lo >> dropped);
    const std::uint64_t rest = x.lo << (64 - dropped); // the dropped bits, top-aligned
    const bool half = (rest >> 63) != 0;
    const bool beyondHalf = (rest << 1) != 0;
    const bool roundUp = half && (beyondHalf || (significand & 1) != 0);
    significand += roundUp ? 1 : 0;
    exponent += dropped;
    if (significand == 0) { // carried out of the top bit
        significand = std::uint64_t{1} << 63;
        ++exponent;
    }
    return {significand, exponent};
}

// numerator / denominator rounded to extended; both must lie in 1 ... 2^31 - 1.
// The dividend is first scaled into [divisor, 2 divisor); two steps of long
// division then give the 64 significant bits of the quotient, and the
// remainder gives the guard and sticky bits below them.
Extended Divide(std::uint32_t numerator, std::uint32_t denominator) noexcept
{
    const int shift = std::countl_zero(numerator) - std::countl_zero(denominator);
    std::uint64_t n = std::uint64_t{numerator} << std::max(shift, 0);
    const std::uint64_t d = std::uint64_t{denominator} << std::max(-shift, 0);
    const int doubled = n < d ? 1 : 0;
    n <<= doubled;
    const int exponent = -shift - doubled; // numerator / denominator == n / d * 2^exponent

    // n < 2^32 and every remainder is below d < 2^31, so no step overflows.
    const std::uint64_t high = (n << 32) / d; // in [2^32, 2^33)
    const std::uint64_t r1 = (n << 32) % d;
    const std::uint64_t low = (r1 << 31) / d; // below 2^31
    const std::uint64_t r2 = (r1 << 31) % d;

    const std::uint64_t quotient = (high << 31) + low; // floor(n 2^63 / d), in [2^63, 2^64)
    const bool guard = 2 * r2 >= d;
    const bool sticky = 2 * r2 != (guard ? d : 0);
    // The quotient with the guard bit and the sticky bit jammed below it.
    return RoundToExtended({quotient >> 62, (quotient << 2) | (guard ? 2 : 0) | (sticky ? 1 : 0)}, exponent - 65);
}

} // namespace

std::int64_t ExtendedTruncQuotientTimes(std::int32_t numerator, std::int32_t denominator, std::int32_t stake) noexcept
{
    assert(numerator > 0 && denominator > 0 && stake > 0);
    const Extended quotient = Divide(static_cast<std::uint32_t>(numerator), static_cast<std::uint32_t>(denominator));
    // The product is exact in 96 bits: nothing below it to jam.
    const Extended product
        = RoundToExtended(Multiply(quotient.significand, static_cast<std::uint32_t>(stake)), quotient.exponent);
    // The product is below 2^62, so its exponent is at most -2 and truncation
    // shifts the fraction out; at -64 and below the product is below 1.
    assert(product.exponent < 0);
    if (product.exponent <= -64)
        return 0;
    return static_cast<std::int64_t>(product.significand >> -product.exponent);
}

} // namespace settle
