// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "SheetFont.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#include <optional>

namespace sheet {

namespace {

const QString kCondensed = QStringLiteral("DejaVu Sans Condensed");

// DejaVu Sans Condensed is DejaVu Sans at this width: asked for it, Qt draws
// DejaVu Sans narrowed where the condensed face is missing.
constexpr int kCondensedStretch = QFont::SemiCondensed;

QFont Face(const QString& family, int stretch = QFont::AnyStretch)
{
    QFont face(family);
    face.setStretch(stretch);
    return face;
}

// The first of the faces the sheet fits in whose family is installed; none
// where there is none.
std::optional<QFont> FittingFace(const QStringList& installed)
{
    for (const QFont& face : QList<QFont>{Face(kCondensed)} + FallbackFaces()) {
        if (installed.contains(face.family()))
            return face;
    }
    return std::nullopt;
}

} // namespace

QList<QFont> FallbackFaces()
{
    // DejaVu Sans at its own width is too wide: "Величина ставки:" would run
    // into its edit. Narrowed, every label comes within 11 % of its designed
    // width and none is wider (label_fonts with only fonts-dejavu-core).
    return {Face("Liberation Sans"), Face("Arimo"), Face("DejaVu Sans", kCondensedStretch)};
}

// Looks families up in the plain list: QFontDatabase::hasFamily resolves
// aliases through fontconfig, which costs more than building the window.
QFont SheetFont()
{
    return FittingFace(QFontDatabase::families())
        .value_or(Face(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()));
}

QString MissingFaceNotice(const QStringList& installed)
{
    if (FittingFace(installed))
        return {};
    QStringList others;
    for (const QFont& face : FallbackFaces())
        others << face.family();
    return QStringLiteral("velmora: the sheet's face %1 is not installed, nor %2: its texts overlap in the "
                          "desktop's font. Install it: the package fonts-dejavu-extra on Debian and Ubuntu.")
        .arg(kCondensed, others.join(QLatin1String(" or ")));
}

void RegisterShippedFonts()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

} // namespace sheet
