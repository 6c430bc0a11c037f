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
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    // Qt's own options are words after one dash: -reverse is not -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.parse(arguments); // Qt's options are unknown here, and left to Qt
    const QStringList asked = parser.optionNames();
    if (asked.isEmpty())
        return;

    // The usage names the program as it was started, which the parser reads
    // from an application object: the core one, which needs no platform.
    QCoreApplication app(argc, argv);
    parser.setApplicationDescription(QStringLiteral("Tote settlement sheet for one bout."));
#ifdef Q_OS_WIN
    // A GUI program on Windows has a standard output where one was given
    // (redirected, or under Wine) or in the console it was started from;
    // elsewhere the parser answers in a box (which it would also show where
    // there is an output).
    if (!GetStdHandle(STD_OUTPUT_HANDLE)
        && !(AttachConsole(ATTACH_PARENT_PROCESS) && std::freopen("CONOUT$", "w", stdout))) {
        QCoreApplication::setApplicationName(QStringLiteral("velmora"));
        QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
        parser.process(QStringList{arguments.first(), QLatin1String("--") + asked.first()});
    }
#endif
    // The first one asked is answered, as Qt does.
    const bool version = asked.first() == u"v" || asked.first() == u"version";
    std::fputs(qPrintable(version ? QStringLiteral("velmora " VELMORA_VERSION "\n") : parser.helpText()), stdout);
    std::exit(EXIT_SUCCESS);
}
