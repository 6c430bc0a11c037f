// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

namespace sheet {

// Calls `then` once, after the frame of the first paint of `widget` has been
// flushed: for work that can wait until the user sees the window.
void AfterFirstPaint(QWidget& widget, std::function<void()> then);

} // namespace sheet
