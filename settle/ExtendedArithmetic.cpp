#include "ExtendedArithmetic.h"

#include <bit>
#include <cassert>

namespace settle {
namespace {

// An unsigned whole number of up to 128 bits, kept portable (no __int128).
struct Wide {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

// The number of significant bits of x, 0 ... 128.
int BitLength(Wide x) noexcept
{
    return x.hi != 0 ? 128 - std::countl_zero(x.hi) : 64 - std::countl_zero(x.lo);
}

// The exact product a * b, any a and b; it is below 2^96.
Wide Multiply(std::uint64_t a, std::uint32_t b) noexcept
{
    const std::uint64_t low = (a & 0xFFFFFFFFu) * b;
    const std::uint64_t high = (a >> 32) * b;
    const std::uint64_t lo = low + (high << 32);
    return {(high >> 32) + (lo < low ? 1 : 0), lo};
}

// A positive extended value: significand * 2^exponent, top bit of the
// significand set.
struct Extended {
    std::uint64_t significand;
    int exponent;
};

// Rounds (x + f) * 2^exponent to a 64-bit significand, to nearest with ties
// to even, where 0 <= f < 1 and `sticky` says whether f is non-zero.
// x must lie in 1 ... 2^128 - 1; when x has 64 bits or fewer, f must be zero. The rounding itself has no branches: its direction is data, and a
// mispredicted branch costs more than the whole computation.
inline Extended RoundToExtended(Wide x, int exponent, bool sticky) noexcept
{
    const int length = BitLength(x);
    assert(length > 0);
    if (length <= 64) {
        assert(!sticky);
        const int up = 64 - length;
        return {x.lo << up, exponent - up};
    }
    const int dropped = length - 64; // 1 ... 64, so the dropped bits all lie in x.lo
    std::uint64_t significand = dropped == 64 ? x.hi : (x.hi << (64 - dropped)) | (x.lo >> dropped);
    const std::uint64_t rest = x.lo << (64 - dropped) % 64; // the dropped bits, top-aligned
    const bool half = (rest >> 63) != 0;
    const bool beyondHalf = (rest << 1) != 0 || sticky;
    const bool roundUp = half && (beyondHalf || (significand & 1) != 0);
    significand += roundUp ? 1 : 0;
    exponent += dropped;
    if (significand == 0) { // carried out of the top bit
        significand = std::uint64_t{1} << 63;
        ++exponent;
    }
    return {significand, exponent};
}

// numerator / denominator rounded to extended; both must lie in 1 ... 2^31 - 1. The dividend is first scaled into
// [divisor, 2 divisor); two steps of long division then give the 64
// significant bits of the quotient, and the remainder gives the guard and
// sticky bits below them.
Extended Divide(std::uint32_t numerator, std::uint32_t denominator) noexcept
{
    const int shift = std::countl_zero(numerator) - std::countl_zero(denominator);
    std::uint64_t n = std::uint64_t{numerator} << (shift > 0 ? shift : 0);
    const std::uint64_t d = std::uint64_t{denominator} << (shift < 0 ? -shift : 0);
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
    return RoundToExtended({quotient >> 63, (quotient << 1) | (guard ? 1 : 0)}, exponent - 64, sticky);
}

} // namespace

std::int64_t ExtendedTruncQuotientTimes(std::int32_t numerator, std::int32_t denominator,
                                        std::int32_t stake) noexcept
{
    assert(numerator > 0 && denominator > 0 && stake > 0);
    const Extended quotient = Divide(static_cast<std::uint32_t>(numerator), static_cast<std::uint32_t>(denominator));
    // The product has at most 96 bits and no fraction, so nothing is sticky.
    const Extended product =
        RoundToExtended(Multiply(quotient.significand, static_cast<std::uint32_t>(stake)), quotient.exponent, false);
    // The product is below 2^62, so its exponent is at most -2 and truncation
    // shifts the fraction out; at -64 and below the product is below 1.
    assert(product.exponent < 0);
    if (product.exponent <= -64)
        return 0;
    return static_cast<std::int64_t>(product.significand >> -product.exponent);
}

} // namespace settle
