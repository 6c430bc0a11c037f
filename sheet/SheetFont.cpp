// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "SheetFont.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace sheet {

QStringList FallbackFamilies()
{
    // DejaVu Sans (not condensed) is too wide: "Величина ставки:" would run
    // into its edit.
    return {"Liberation Sans", "Arimo"};
}

namespace {

const QString kCondensed = QStringLiteral("DejaVu Sans Condensed");

// The first of the families the sheet fits in that is installed; empty where none is.
QString FittingFamily(const QStringList& installed)
{
    for (const QString& family : QStringList{kCondensed} + FallbackFamilies()) {
        if (installed.contains(family))
            return family;
    }
    return {};
}

} // namespace

// Looks families up in the plain list: QFontDatabase::hasFamily resolves
// aliases through fontconfig, which costs more than building the window.
QString SheetFontFamily()
{
    const QString fitting = FittingFamily(QFontDatabase::families());
    return fitting.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont).family() : fitting;
}

QString MissingFaceNotice(const QStringList& installed)
{
    if (!FittingFamily(installed).isEmpty())
        return {};
    return QStringLiteral("velmora: the sheet's face %1 is not installed, nor %2: its texts overlap in the "
                          "desktop's font. Install it: the package fonts-dejavu-extra on Debian and Ubuntu.")
        .arg(kCondensed, FallbackFamilies().join(QLatin1String(" or ")));
}

void RegisterShippedFonts()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

} // namespace sheet
