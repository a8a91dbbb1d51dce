#include <QApplication>

#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonvista"));
    QApplication::setDesktopFileName(QStringLiteral("tonvista"));
    TForm1 window;
    window.show();
    return app.exec();
}
