// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <limits>

// The payout trunc(numerator / denominator * stake) as the processor's own
// 80-bit extended arithmetic computes it: the oracle of the integer
// emulation, wherever `long double` has a 64-bit significand (x86-64 with
// GCC or Clang).
namespace hardware {

inline constexpr bool kExtended = std::numeric_limits<long double>::digits == 64;

// Meaningful only where kExtended holds; elsewhere it is the local long
// double's answer.
inline std::int64_t TruncQuotientTimes(std::int32_t numerator, std::int32_t denominator, std::int32_t stake)
{
    const long double quotient = static_cast<long double>(numerator) / static_cast<long double>(denominator);
    return static_cast<std::int64_t>(quotient * static_cast<long double>(stake));
}

} // namespace hardware
