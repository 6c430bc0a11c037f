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
    form1.show();
    app.exec();
    return 0;
}
