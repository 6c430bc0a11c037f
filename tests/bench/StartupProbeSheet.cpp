// The program's start-up, as app/main.cpp does it, up to the first frame.
#include "FirstPaint.h"
#include "TForm1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);
    TForm1 form1;
    new FirstPaint(&form1);
    form1.show();
    return app.exec();
}
