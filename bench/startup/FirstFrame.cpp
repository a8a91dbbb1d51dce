// The window from the program's start to its first painted frame, the loading of its libraries
// included: prints the milliseconds since TONVISTA_T0 (nanoseconds of the real-time clock, taken
// just before the start) when the window has painted for the first time, then quits.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "ui/Unit1.h"

namespace {

double MillisecondsSince(const char* t0)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long ns = now.tv_sec * 1000000000LL + now.tv_nsec;
    return double(ns - std::atoll(t0)) / 1e6;
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Once this paint has run, the frame is done.
            QTimer::singleShot(0, [] {
                std::printf("%.2f\n", MillisecondsSince(std::getenv("TONVISTA_T0")));
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (std::getenv("TONVISTA_T0") == nullptr)
        return 2;
    QApplication app(argc, argv);
    TForm1 window;
    FirstPaint filter;
    window.installEventFilter(&filter);
    window.show();
    return app.exec();
}
