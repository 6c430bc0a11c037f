#include "SheetFont.h"

#include <QFile>
#include <QFontDatabase>

namespace sheet {
namespace {

constexpr const char* kWineTahoma[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

} // namespace

QStringList FallbackFamilies()
{
    return {"Liberation Sans", "Arimo", "DejaVu Sans Condensed"};
}

// Looks families up in the plain list: QFontDatabase::hasFamily resolves
// aliases through fontconfig, which costs more than building the window.
QString SheetFontFamily()
{
    const QString tahoma = QStringLiteral("Tahoma");
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(tahoma)) // also once Wine's has been loaded
        return tahoma;
    bool loaded = false;
    for (const char* path : kWineTahoma) {
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
            loaded = true;
    }
    if (loaded)
        return tahoma;
    for (const QString& fallback : FallbackFamilies()) {
        if (installed.contains(fallback))
            return fallback;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace sheet
