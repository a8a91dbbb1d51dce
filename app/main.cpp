#include <QApplication>
#include <QLocale>

#include "ui/Translations.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonvista"));
    QApplication::setDesktopFileName(QStringLiteral("tonvista"));
    InstallTranslations(QLocale::system());
    TForm1 window;
    window.show();
    return app.exec();
}
