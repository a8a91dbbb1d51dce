// The window from the program's start to its first map and its first painted frame, the loading of
// its libraries included (see FirstEvents.h).
#include <cstdlib>

#include <QApplication>

#include "bench/startup/FirstEvents.h"
#include "ui/FontConfiguration.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    if (std::getenv("TONVISTA_T0") == nullptr) return 2;
    BeginFontConfiguration();  // as the program does when it opens the window
    QApplication app(argc, argv);
    startup::FirstEvents filter;
    app.installEventFilter(&filter);
    TForm1 window;
    window.show();
    return app.exec();
}
