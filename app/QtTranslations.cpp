// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Installs the translator only after a qtbase catalogue matching the locale has loaded.
bool InstallQtTranslations(QTranslator& translator, const QLocale& locale)
{
    // Qt takes no ownership here, so the caller must keep the translator alive.
    return translator.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&translator);
}
