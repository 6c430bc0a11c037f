// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "RunVelmora.h"

#include "AccessibilityBuses.h"
#include "HelpAndVersion.h"
#include "PlatformStartGuard.h"
#include "QtTranslations.h"
#include "SheetFont.h"
#include "ShippedFonts.h"
#include "TForm1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLocale>
#include <QTranslator>

#include <optional>

int RunVelmora(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow)
{
    AnswerHelpAndVersion(argc, argv);
    std::optional<PlatformStartGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    StartAccessibility(std::chrono::seconds(1));
    // The id of the installed desktop entry, so the desktop matches the
    // window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvanel.Velmora"));
    RegisterShippedFonts();
    if (const QString notice = sheet::MissingFaceNotice(QFontDatabase::families()); !notice.isEmpty())
        qWarning("%s", qUtf8Printable(notice));
    // Where Qt has no texts in the desktop's language, its English ones stay.
    QTranslator qtTexts;
    InstallQtTranslations(qtTexts, QLocale::system());
    // The sheet is a Russian form of fixed places, and its boxes speak
    // Russian: left to right also where Qt would turn right to left (-reverse,
    // or the Qt translation of a Hebrew or Arabic desktop). Set explicitly,
    // the direction stays when the translation arrives.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    TForm1 form1;
    if (beforeShow)
        beforeShow(form1);
    form1.show();
    app.exec();
    return 0;
}
