// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <string_view>

namespace exporting {

// The core reads and answers in views of plain texts (UTF-16 as the controls
// hold them, UTF-8 for its own words and amounts); the window and the table
// hand it the QStrings they hold, and take its answers back, through these.
// A view lives as long as the QString it looks at.
inline std::u16string_view View(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString ToQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace exporting
