// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "IntegerConversion.h"

namespace settle {
namespace {

// The value of a hexadecimal digit, 0 ... 15, or std::nullopt for any other unit.
std::optional<std::uint32_t> HexDigit(char16_t c) noexcept
{
    if (c >= u'0' && c <= u'9')
        return static_cast<std::uint32_t>(c - u'0');
    if (c >= u'a' && c <= u'f')
        return static_cast<std::uint32_t>(c - u'a' + 10);
    if (c >= u'A' && c <= u'F')
        return static_cast<std::uint32_t>(c - u'A' + 10);
    return std::nullopt;
}

// Whether c is one of the ASCII digits 0-9.
bool IsDecimalDigit(char16_t c) noexcept
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<std::int32_t> ToInt32(std::u16string_view text) noexcept
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == u' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    bool hex = false;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        // "0x" needs both units; a "0" on its own is a decimal digit.
        hex = true;
        i += 2;
    }

    if (i == n)
        return std::nullopt; // nothing, a sign alone or a prefix alone

    if (hex) {
        std::uint32_t bits = 0;
        for (; i < n; ++i) {
            const auto digit = HexDigit(text[i]);
            if (!digit)
                return std::nullopt;
            if (bits > 0x0FFFFFFFu)
                return std::nullopt; // a 33rd significant bit
            bits = (bits << 4) | *digit;
        }
        if (negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }

    constexpr std::uint32_t kNegativeLimit = 2147483648u;
    std::uint32_t magnitude = 0;
    for (; i < n; ++i) {
        if (!IsDecimalDigit(text[i]))
            return std::nullopt;
        const auto digit = static_cast<std::uint32_t>(text[i] - u'0');
        // magnitude * 10 + digit must stay within 2^31, the magnitude of the
        // smallest value; the positive limit is tested after the sign.
        if (magnitude > (kNegativeLimit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (negative)
        return static_cast<std::int32_t>(0u - magnitude);
    if (magnitude > 2147483647u)
        return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

} // namespace settle
