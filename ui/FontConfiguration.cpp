#include "ui/FontConfiguration.h"

#include <thread>

#include <fontconfig/fontconfig.h>

namespace {

// Joined at the latest when the program ends, so that it never ends with the thread still reading.
struct Reading {
    std::thread thread;
    bool begun = false;
    ~Reading() { Await(); }
    void Await()
    {
        if (thread.joinable()) thread.join();
    }
};

Reading& TheReading()
{
    static Reading reading;
    return reading;
}

}  // namespace

void BeginFontConfiguration()
{
    Reading& reading = TheReading();
    if (reading.begun) return;
    reading.begun = true;
    // Fontconfig keeps the configuration it reads as the current one, which Qt's fonts then use.
    reading.thread = std::thread([] { FcInit(); });
}

void AwaitFontConfiguration() { TheReading().Await(); }
