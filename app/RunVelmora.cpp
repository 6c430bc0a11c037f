// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "RunVelmora.h"

#include "PlatformStartGuard.h"
#include "QtTranslations.h"
#include "ShippedFonts.h"
#include "TForm1.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <optional>

int RunVelmora(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow)
{
    std::optional<PlatformStartGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    // The id of the installed desktop entry, so the desktop matches the
    // window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvanel.Velmora"));
    RegisterShippedFonts();
    QTranslator qtTexts;
    InstallQtTranslations(qtTexts, QLocale::system());

    TForm1 form1;
    if (beforeShow)
        beforeShow(form1);
    form1.show();
    app.exec();
    return 0;
}
