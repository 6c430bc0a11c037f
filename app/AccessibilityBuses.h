// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

// Qt's accessibility bridge, built when the first control changes, connects
// on the main thread to the session bus and then to the accessibility bus (a
// second daemon: the one the X11 root window names, at once, and the one
// org.a11y.Bus gives, at once or in the event loop where a screen reader is
// on), and waits for each without limit: a stopped daemon kept the window
// from appearing, or left it black. So each is asked first, given `deadline`;
// where one is silent, one line on standard error says so and the bridge is
// built without a bus. Call once the application object exists, before any
// control.
void StartAccessibility(std::chrono::milliseconds deadline);
