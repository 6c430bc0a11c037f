// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "RunVelmora.h"

#include "AccessibilityBuses.h"
#include "DoubleClickGuard.h"
#include "HelpAndVersion.h"
#include "QtTranslations.h"
#include "SheetFont.h"
#include "StartApplication.h"
#include "TForm1.h"

#include <QFontDatabase>
#include <QLocale>
#include <QTranslator>

int RunVelmora(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow)
{
    AnswerHelpAndVersion(argc, argv);
    const std::unique_ptr<QApplication> app = StartApplication(argc, argv);
    StartAccessibility(std::chrono::seconds(1));
    // The id of the installed desktop entry, so the desktop matches the
    // window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvanel.Velmora"));
    sheet::RegisterShippedFonts();
    if (const QString notice = sheet::MissingFaceNotice(QFontDatabase::families()); !notice.isEmpty())
        qWarning("%s", qUtf8Printable(notice));
    // Where Qt has no texts in the desktop's language, its English ones stay.
    QTranslator qtTexts;
    InstallQtTranslations(qtTexts, QLocale::system());
    // The sheet is a Russian form of fixed places and its boxes speak Russian:
    // left to right also under -reverse or a Hebrew or Arabic Qt translation;
    // set explicitly, the direction stays when the translation arrives.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // Judges the presses of every window the program shows.
    const sheet::DoubleClickGuard guard(QApplication::beep);

    TForm1 form1;
    if (beforeShow)
        beforeShow(form1);
    form1.show();
    return app->exec();
}
