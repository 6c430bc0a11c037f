// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "SheetFont.h"

#include <QFontDatabase>

namespace sheet {

QStringList FallbackFamilies()
{
    // DejaVu Sans (not condensed) is too wide: "Величина ставки:" would run
    // into its edit.
    return {"Liberation Sans", "Arimo"};
}

// Looks families up in the plain list: QFontDatabase::hasFamily resolves
// aliases through fontconfig, which costs more than building the window.
QString SheetFontFamily()
{
    const QStringList installed = QFontDatabase::families();
    const QString condensed = QStringLiteral("DejaVu Sans Condensed");
    if (installed.contains(condensed))
        return condensed;
    for (const QString& fallback : FallbackFamilies()) {
        if (installed.contains(fallback))
            return fallback;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace sheet
