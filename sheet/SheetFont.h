#pragma once

#include <QString>

namespace sheet {

// The family the sheet is drawn in: Tahoma when it is installed or can be
// loaded from Wine's fonts (Debian's fonts-wine, outside fontconfig's
// folders), else the first fallback of FallbackFamilies() that exists.
QString SheetFontFamily();

// Families in which every text of the sheet still fits its control, best first.
QStringList FallbackFamilies();

} // namespace sheet
