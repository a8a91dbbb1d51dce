// The synthesizer's own output where the desktop's sound server is PipeWire: a playback stream of
// its own that asks for a few milliseconds of latency, rendered into from PipeWire's real-time
// thread. Part of the synthesizer's library, tonvista_synth; PulseAudio and ALSA stay with
// FluidSynth's drivers.
#pragma once

#include <memory>
#include <string>

namespace tonvista {

class PipeWireSoundOutput {
public:
    // Fills two channels of frames samples each; called from PipeWire's real-time thread.
    using RenderFunction = void (*)(void* data, int frames, float* left, float* right);

    enum class Outcome {
        Open,
        NotHere,       // no PipeWire server, or one that plays no sound: another output may serve
        NotAnswering,  // a PipeWire server that took the connection and gave no answer in time
    };

    // Connects to the PipeWire server and starts a stream that plays what render gives it. Blocks
    // until the stream runs, at most a few seconds against a server that does not answer; the reason
    // of any other outcome than Open goes into error.
    static Outcome Open(RenderFunction render, void* data, std::unique_ptr<PipeWireSoundOutput>& output,
                        std::string& error);

    ~PipeWireSoundOutput();
    PipeWireSoundOutput(const PipeWireSoundOutput&) = delete;
    PipeWireSoundOutput& operator=(const PipeWireSoundOutput&) = delete;

private:
    struct Connection;
    explicit PipeWireSoundOutput(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> connection_;
};

}  // namespace tonvista
