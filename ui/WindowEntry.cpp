/*
 * Sets up the application, then its translations, then the window, and blocks in the event loop
 * until it ends.
 */
#include "ui/WindowEntry.h"

#include <QApplication>
#include <QLocale>

#include "text/Translations.h"
#include "ui/FontConfiguration.h"
#include "ui/Unit1.h"

// C linkage and default visibility let a symbol look-up find this under the exact text of
// RunWindowSymbol.
extern "C" __attribute__((visibility("default"))) int TonvistaRunWindow(int& argc, char** argv,
                                                                        const QString& catalogueFile)
{
    // The fonts' configuration is read while the application connects to the display.
    BeginFontConfiguration();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonvista"));
    QApplication::setDesktopFileName(QStringLiteral("tonvista"));
    InstallTranslations(QLocale::system());
    // Declared after app and so destroyed before it: widgets need a living QApplication.
    TForm1 window(catalogueFile);
    window.show();
    return app.exec();
}
