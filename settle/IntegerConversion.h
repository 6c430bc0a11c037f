// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace settle {

// Converts a text to a signed 32-bit whole number, the way the sheet reads
// every ratio term and stake.
//
// The text is read as UTF-16 code units; any unit outside ASCII fails.
// Accepted, and nothing else:
//   - any number of leading blanks (U+0020 only; a tab is not skipped);
//   - at most one sign, "+" or "-";
//   - either a hexadecimal number: "$", "x", "X", "0x" or "0X" followed by at
//     least one digit 0-9, A-F, a-f, with at most 32 significant bits; the 32
//     bits are read as two's complement and "-" negates modulo 2^32;
//   - or a decimal number: one or more digits 0-9 whose signed value lies in
//     -2147483648 ... 2147483647;
//   - the digits run to the end of the text.
// Returns std::nullopt on any failure. Never throws; reads each unit once, so
// texts of any length (NUL units included) are handled in linear time.
[[nodiscard]] std::optional<std::int32_t> ToInt32(std::u16string_view text) noexcept;

} // namespace settle
