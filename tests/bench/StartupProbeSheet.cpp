// The program's start-up, as app/main.cpp does it, up to the first frame.
#include "FirstPaint.h"
#include "QtTranslations.h"
#include "TForm1.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTranslator qtTexts;
    sheet::InstallQtTranslations(qtTexts, QLocale::system());
    TForm1 form1;
    new FirstPaint(&form1);
    form1.show();
    return app.exec();
}
