// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace sheet {

// A line edit lays its whole text out again at every blink of its cursor:
// a field holding a pasted megabyte keeps most of a core busy while the
// program only waits. While a field of `area` holding more than 10,000
// characters has the focus, its cursor stays lit instead; with the focus
// elsewhere, or the text short again, cursors blink as the platform says.
void SteadyCursorInHugeFields(QWidget& area);

} // namespace sheet
