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

QString SheetFontFamily()
{
    static const QString family = [] {
        if (!QFontDatabase::hasFamily("Tahoma")) {
            for (const char* path : kWineTahoma) {
                if (QFile::exists(path))
                    QFontDatabase::addApplicationFont(path);
            }
        }
        if (QFontDatabase::hasFamily("Tahoma"))
            return QString("Tahoma");
        for (const QString& fallback : FallbackFamilies()) {
            if (QFontDatabase::hasFamily(fallback))
                return fallback;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

} // namespace sheet
