// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "HelpAndVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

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
    // Answers the first one asked, as Qt does, and exits.
    parser.process(QStringList{arguments.first(), QLatin1String("--") + asked.first()});
}
