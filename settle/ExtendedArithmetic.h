#pragma once

#include <cstdint>

namespace settle {

// trunc(ka / kb * s) as 80-bit extended floating point gives it: the quotient
// is rounded to a 64-bit significand (to nearest, ties to even), then the
// product with s is rounded the same way, then truncated toward zero.
// Computed with exact integer arithmetic, so the answer is the same on every
// compiler and processor, whatever `long double` is there.
// Requires ka, kb and s all greater than 0; the result is below 2^62.
std::int64_t ExtendedTruncQuotientTimes(std::int32_t ka, std::int32_t kb, std::int32_t s) noexcept;

} // namespace settle
