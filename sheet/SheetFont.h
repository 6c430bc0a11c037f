// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace sheet {

// The family the sheet is drawn in: DejaVu Sans Condensed, found through
// fontconfig, whose bold comes closest to the Tahoma Bold the layout was
// measured in; else the first of FallbackFamilies() that is installed, else
// the desktop's general font.
QString SheetFontFamily();

// Families with true bold faces in which every text of the sheet still fits
// its control, best first, for when DejaVu Sans Condensed is missing.
QStringList FallbackFamilies();

// What to tell the user where none of those families is among the
// `installed` ones: which face is missing and what to install; empty where
// one is installed.
QString MissingFaceNotice(const QStringList& installed);

// Registers, for this process only, the faces in the folder "fonts" beside
// the program: the Windows package ships DejaVu Sans Condensed there, which
// Windows lacks; elsewhere fontconfig finds the installed faces. Call once
// the application object exists, before the window is built.
void RegisterShippedFonts();

} // namespace sheet
