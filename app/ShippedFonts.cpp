// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "ShippedFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

// Adds each .ttf file lying directly in the folder to Qt's font database.
void RegisterShippedFonts()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    // A missing folder gives an empty list, so nothing is registered.
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}
