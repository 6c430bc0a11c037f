// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace sheet {

// The face the sheet is drawn in, without a size or weight: DejaVu Sans
// Condensed, found through fontconfig, whose bold comes closest to the Tahoma
// Bold the layout was measured in; else the first of FallbackFaces() that is
// installed, else the desktop's general font.
QFont SheetFont();

// Faces with true bold faces in which every text of the sheet still fits its
// control, best first, for when DejaVu Sans Condensed is missing.
QList<QFont> FallbackFaces();

// What to tell the user where none of those faces' families is among the
// `installed` ones: which face is missing and what to install; empty where
// one is installed.
QString MissingFaceNotice(const QStringList& installed);

// Registers, for this process only, the faces in the folder "fonts" beside
// the program: the Windows package ships DejaVu Sans Condensed there, which
// Windows lacks; elsewhere fontconfig finds the installed faces. Call once
// the application object exists, before the window is built.
void RegisterShippedFonts();

} // namespace sheet
