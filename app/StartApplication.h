// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

#include <memory>

// The application object. Qt reports a desktop it cannot reach with warnings
// and then a fatal message that aborts (a core dump, a hint to reinstall), so
// its messages are held while the object is built: a fatal one is replaced by
// one line on standard error, naming the platform plugin asked for and not
// installed, or else the missing desktop, and the program ends with status 1.
// Once it is built, what was held is printed as Qt prints it.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);
