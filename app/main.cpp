#include <QApplication>
#include <QLocale>

#include "app/CommandLine.h"
#include "text/Translations.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    QString catalogueFile;
    if (const std::optional<int> exitCode = RunWithoutWindow(argc, argv, catalogueFile)) return *exitCode;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonvista"));
    QApplication::setDesktopFileName(QStringLiteral("tonvista"));
    InstallTranslations(QLocale::system());
    TForm1 window(catalogueFile);
    window.show();
    return app.exec();
}
