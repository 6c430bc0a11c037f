// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "HelpAndVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void AnswerHelpAndVersion(int argc, char** argv)
{
    QCommandLineParser parser;
    // Qt's own options are words after one dash: -reverse is not -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.parse(QStringList(argv, argv + argc)); // Qt's options are unknown here, and left to Qt
    if (parser.optionNames().isEmpty())
        return;

    // The usage names the program as it was started, which the parser reads
    // from an application object: the core one, which needs no platform.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    parser.setApplicationDescription(QStringLiteral("Tote settlement sheet for one bout."));
#ifdef Q_OS_WIN
    // A GUI program on Windows has a standard output where one was given
    // (redirected, or under Wine) or in the console it was started from;
    // elsewhere Qt answers in a box (as it would also where there is one).
    if (!GetStdHandle(STD_OUTPUT_HANDLE)
        && !(AttachConsole(ATTACH_PARENT_PROCESS) && std::freopen("CONOUT$", "w", stdout)))
        parser.isSet(version) ? parser.showVersion() : parser.showHelp();
#endif
    // The version before the help, as Qt answers them.
    std::fputs(qPrintable(parser.isSet(version) ? QStringLiteral("velmora " VELMORA_VERSION "\n") : parser.helpText()),
        stdout);
    std::exit(EXIT_SUCCESS);
}
