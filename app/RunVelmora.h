// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

// The whole life of the program: the application object, Qt's translations,
// the window, the event loop. `beforeShow`, when given, is called with the
// window just before it is first shown (the start-up benchmark hooks its
// first-frame probe in there). Returns the program's exit code.
int RunVelmora(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow = {});
