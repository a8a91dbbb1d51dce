// A JACK MIDI client that plays what its standard input asks, one command a line, and answers each
// on its standard output once done, so that a test knows when a message has left:
//   connected     waits (10 s at most) until something is connected to its port: "connected"
//   on KEY        note on, velocity 100: "sent"
//   off KEY       note off: "sent"
//   pedal 0|1     the sustain pedal up or down: "sent"
// Its port is "sender:out". Usage: midi_sender
#include <jack/jack.h>
#include <jack/midiport.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

jack_port_t* port = nullptr;
std::mutex mutex;
std::vector<std::vector<unsigned char>> waiting;
std::atomic<long> written{0};

int Process(jack_nframes_t frames, void*)
{
    void* buffer = jack_port_get_buffer(port, frames);
    jack_midi_clear_buffer(buffer);
    std::unique_lock lock(mutex, std::try_to_lock);
    if (!lock.owns_lock()) return 0;
    for (const auto& message : waiting)
        if (jack_midi_event_write(buffer, 0, message.data(), message.size()) == 0) ++written;
    waiting.clear();
    return 0;
}

bool WaitFor(const auto& done, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace

int main()
{
    jack_status_t status;
    jack_client_t* client = jack_client_open("sender", JackNoStartServer, &status);
    if (client == nullptr) {
        std::fprintf(stderr, "no JACK server\n");
        return 1;
    }
    port = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(client, Process, nullptr);
    if (port == nullptr || jack_activate(client) != 0) {
        std::fprintf(stderr, "cannot register the port\n");
        return 1;
    }
    std::cout << "ready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        int value = 0;
        words >> command >> value;
        if (command == "connected") {
            std::cout << (WaitFor([] { return jack_port_connected(port) > 0; }, std::chrono::seconds(10))
                              ? "connected"
                              : "not connected")
                      << std::endl;
            continue;
        }
        std::vector<unsigned char> message;
        if (command == "on")
            message = {0x90, static_cast<unsigned char>(value), 100};
        else if (command == "off")
            message = {0x80, static_cast<unsigned char>(value), 0};
        else if (command == "pedal")
            message = {0xB0, 64, static_cast<unsigned char>(value ? 127 : 0)};
        else
            break;
        const long before = written;
        {
            const std::lock_guard lock(mutex);
            waiting.push_back(message);
        }
        std::cout << (WaitFor([before] { return written > before; }, std::chrono::seconds(5)) ? "sent" : "stuck")
                  << std::endl;
    }
    jack_client_close(client);
    return 0;
}
