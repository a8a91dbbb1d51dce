// The floor the window's start-up is held against: a bare Qt window of the same size with one label,
// timed as FirstFrame.cpp times the window.
#include <cstdlib>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bench/startup/FirstEvents.h"

int main(int argc, char* argv[])
{
    if (std::getenv("TONVISTA_T0") == nullptr) return 2;
    QApplication app(argc, argv);
    startup::FirstEvents filter;
    app.installEventFilter(&filter);
    QWidget window;
    window.resize(646, 451);
    auto* label = new QLabel(QStringLiteral("Tonvista"), &window);
    label->move(10, 8);
    window.show();
    return app.exec();
}
