// What the start-up programs time: the milliseconds since TONVISTA_T0 (nanoseconds of the real-time
// clock, taken just before the start) at the first map of the window (the X server exposes it) and
// at its first painted frame; prints "MAP FRAME" once the frame is done, then quits.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace startup {

inline double MillisecondsSince(const char* t0)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long ns = now.tv_sec * 1000000000LL + now.tv_nsec;
    return double(ns - std::atoll(t0)) / 1e6;
}

// Installed on the application, it sees the window's first expose and the first paint of its widget.
class FirstEvents : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && mapMs_ < 0 && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed())
            mapMs_ = MillisecondsSince(std::getenv("TONVISTA_T0"));
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Once this paint has run, the frame is done.
            QTimer::singleShot(0, [this] {
                std::printf("%.2f %.2f\n", mapMs_, MillisecondsSince(std::getenv("TONVISTA_T0")));
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    double mapMs_ = -1.0;
    bool painted_ = false;
};

}  // namespace startup
