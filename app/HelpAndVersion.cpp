// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "HelpAndVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void AnswerHelpAndVersion(int argc, char** argv)
{
    // Read before any application object exists, which a plain start never
    // needs twice.
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    // Qt's own options are words after one dash: so read, -reverse is not
    // -r -e -v ..., which would ask for the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    // Qt's options are unknown here and left to Qt; only whether one of ours
    // is asked matters.
    parser.parse(arguments);
    const QStringList asked = parser.optionNames();
    if (asked.isEmpty())
        return;

    // The usage names the program as it was started, which the parser reads
    // from an application object: the core one, which needs no platform.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    parser.setApplicationDescription(QStringLiteral("Tote settlement sheet for one bout."));
#ifdef Q_OS_WIN
    // A GUI program on Windows has a standard output only where one was
    // given (redirected, or under Wine), or in the console it was started
    // from; else the parser answers in a box, which it also shows when an
    // output was given.
    if (!GetStdHandle(STD_OUTPUT_HANDLE)
        && !(AttachConsole(ATTACH_PARENT_PROCESS) && std::freopen("CONOUT$", "w", stdout)))
        parser.process(QStringList{arguments.first(), QLatin1String("--") + asked.first()});
#endif
    // Answers the first one asked, as Qt does.
    const bool version = asked.first() == u"v" || asked.first() == u"version";
    std::fputs(qPrintable(version ? QStringLiteral("velmora " VELMORA_VERSION "\n") : parser.helpText()), stdout);
    std::exit(EXIT_SUCCESS);
}
