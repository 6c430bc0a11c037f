// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace settle {

// trunc(numerator / denominator * stake) as 80-bit extended floating point
// gives it: the quotient is rounded to a 64-bit significand (to nearest, ties
// to even), then the product with the stake is rounded the same way, then
// truncated toward zero.
// Computed with exact integer arithmetic, so the answer is the same on every
// compiler and processor, whatever `long double` is there.
// Requires numerator, denominator and stake all greater than 0; the result
// lies in 0 ... 2^62 - 1.
[[nodiscard]] std::int64_t ExtendedTruncQuotientTimes(
    std::int32_t numerator, std::int32_t denominator, std::int32_t stake) noexcept;

} // namespace settle
