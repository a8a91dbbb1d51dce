// From a MIDI note-on to the field's row updated: a JACK client in this process plays into the
// window's MIDI input, and each note-on's time as the sender's cycle wrote it is held against the
// time the first field's row changed. Prints the median and the spread, and the server's quantum.
#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include "ui/Unit1.h"

namespace {

using Clock = std::chrono::steady_clock;

jack_port_t* port = nullptr;
std::atomic<int> pending{-1};       // the key to send in the next cycle
std::atomic<Clock::rep> sentAt{0};  // when the cycle wrote it

int Process(jack_nframes_t frames, void*)
{
    void* buffer = jack_port_get_buffer(port, frames);
    jack_midi_clear_buffer(buffer);
    const int key = pending.exchange(-1);
    if (key >= 0) {
        const unsigned char on[] = {0x90, static_cast<unsigned char>(key), 100};
        const unsigned char off[] = {0x80, static_cast<unsigned char>(key), 0};
        jack_midi_event_write(buffer, 0, on, 3);
        jack_midi_event_write(buffer, frames - 1, off, 3);
        sentAt = Clock::now().time_since_epoch().count();
    }
    return 0;
}

void Wait(QElapsedTimer& timer, int ms, const auto& done)
{
    timer.restart();
    while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TForm1 window;
    window.show();
    jack_client_t* client = jack_client_open("bench-sender", JackNoStartServer, nullptr);
    if (client == nullptr) {
        std::fprintf(stderr, "no JACK server\n");
        return 1;
    }
    port = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(client, Process, nullptr);
    jack_activate(client);
    QElapsedTimer timer;
    Wait(timer, 10000, [] { return jack_port_connected(port) > 0; });
    if (jack_port_connected(port) == 0) {
        std::fprintf(stderr, "the window's input did not connect\n");
        return 1;
    }
    Clock::time_point changedAt;
    bool changed = false;
    QObject::connect(&window, &TForm1::rowsChanged, [&](int field) {
        if (field == 0 && !changed) {
            changedAt = Clock::now();
            changed = true;
        }
    });
    std::vector<double> ms;
    for (int i = 0; i < 60; ++i) {
        changed = false;
        pending = 60 + i % 12;
        Wait(timer, 2000, [&] { return changed; });
        if (changed && i >= 5)  // the first few warm the caches
            ms.push_back(
                std::chrono::duration<double, std::milli>(changedAt.time_since_epoch() - Clock::duration(sentAt.load()))
                    .count());
        Wait(timer, 30, [] { return false; });
    }
    const jack_nframes_t quantum = jack_get_buffer_size(client);
    const double cycleMs = 1000.0 * quantum / jack_get_sample_rate(client);
    jack_client_close(client);
    if (ms.empty()) {
        std::fprintf(stderr, "no row changed\n");
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("MIDI note-on to the first field's row, quantum %u frames (%.2f ms a cycle), %zu notes:\n", quantum,
                cycleMs, ms.size());
    // Counted from the cycle that carried the note: a keyboard's note waits up to one cycle before it.
    std::printf("  median %.2f ms, 10th-90th %.2f-%.2f ms, min %.2f max %.2f ms after the cycle that carried it\n",
                ms[ms.size() / 2], ms[ms.size() / 10], ms[ms.size() * 9 / 10], ms.front(), ms.back());
    return 0;
}
