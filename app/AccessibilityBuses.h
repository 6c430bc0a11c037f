// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

// Qt's accessibility bridge is built when the first control changes. On the
// main thread it connects to the session bus, and then to the accessibility
// bus, a second D-Bus daemon whose address the session bus's org.a11y.Bus
// service gives (at once, or later in the event loop where a screen reader
// turns accessibility on); it waits for each without limit. A daemon that is
// stopped or hung keeps the window from appearing, or leaves it black.
//
// So both buses are asked first, each given `deadline` to answer. When one
// does not, one line on standard error says so, and the bridge is built
// without a bus: the program runs without accessibility. Call once the
// application object exists, before any control is built.
void StartAccessibility(std::chrono::milliseconds deadline);
