// The MIDI library behind the window's MIDI input: input ports named "Tonvista", each connected to
// one output of the ALSA sequencer or of a JACK server, through RtMidi.
//
// It lives in a library of its own, tonvista_midi, which the input loads once the window shows:
// RtMidi brings the ALSA and JACK libraries, whose loading would slow every start.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tonvista {

class MidiPorts {
public:
    enum class Api { Alsa, Jack };
    // Each message that arrives at any port, on the library's own thread.
    using Receive = void (*)(void* user, const unsigned char* bytes, std::size_t size);

    virtual ~MidiPorts() = default;

    // Opens a client of the API, for listing its outputs; false, with the reason in error, when
    // there is no such server. JACK's may block as long as a stopped server holds it.
    virtual bool Open(Api api, std::string& error) = 0;
    // The outputs there are, by name, without our own; none when the server has gone.
    virtual std::vector<std::string> Outputs() = 0;
    // A new input port "Tonvista" connected to the output of that name; false, with the reason,
    // when it cannot be.
    virtual bool Connect(const std::string& output, std::string& error) = 0;
    virtual void Disconnect(const std::string& output) = 0;
};

}  // namespace tonvista

// The library's one entry point: ports that report every message to receive(user, ...).
extern "C" tonvista::MidiPorts* TonvistaCreateMidiPorts(tonvista::MidiPorts::Receive receive, void* user);
using CreateMidiPortsFunction = tonvista::MidiPorts* (*)(tonvista::MidiPorts::Receive, void*);
inline constexpr const char* CreateMidiPortsSymbol = "TonvistaCreateMidiPorts";
