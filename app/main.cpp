#include <QApplication>
#include <QLocale>

#include "app/CommandLine.h"
#include "text/Translations.h"
#include "ui/FontConfiguration.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    QString catalogueFile;
    if (const std::optional<int> exitCode = RunWithoutWindow(argc, argv, catalogueFile)) return *exitCode;

    // The window opens: its fonts' configuration is read while the application connects to the display.
    BeginFontConfiguration();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonvista"));
    QApplication::setDesktopFileName(QStringLiteral("tonvista"));
    InstallTranslations(QLocale::system());
    TForm1 window(catalogueFile);
    window.show();
    return app.exec();
}
