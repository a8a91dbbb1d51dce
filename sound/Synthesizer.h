// The software synthesizer behind the window's sound: a General MIDI sample set on one piano channel,
// a sequencer that times phrases in rendered samples, and the output to the sound server. The sound
// output and the offline tests drive it alike, through Render().
//
// It lives in a library of its own, tonvista_synth, which the sound loads at the first play:
// FluidSynth brings some forty libraries whose loading would slow every start of the window.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "sound/Phrase.h"

namespace tonvista {

class Synthesizer {
public:
    static constexpr int SampleRate = 48000;

    virtual ~Synthesizer() = default;

    // Loads a SoundFont file and selects its piano; false, with the reason in error, when it can't.
    virtual bool LoadSampleSet(const std::string& path, std::string& error) = 0;
    virtual bool HasSampleSet() const = 0;

    // Starts a phrase at the next rendered block; whatever still sounds or waits to sound stops.
    virtual void Play(const Phrase& phrase) = 0;

    // Renders the next frames into two channels, the effects mixed in. Safe to call from the sound
    // output's own thread while Play() runs on another.
    virtual void Render(int frames, float* left, float* right) = 0;

    // Opens the first of the outputs that works, rendering through Render(): "pipewire", a stream of
    // its own where PipeWire is the sound server, or one of FluidSynth's drivers ("pulseaudio",
    // "alsa"); false, with the last message in error, when none does. May block as long as a server
    // that does not answer holds it.
    virtual bool OpenOutput(const std::vector<std::string>& drivers, std::string& error) = 0;
    virtual void CloseOutput() = 0;
    virtual bool OutputOpen() const = 0;
    // An open output whose driver has stopped asking for samples: its server went away.
    virtual bool OutputStalled() const = 0;

    // When the first audible sample of the last Play() was rendered; none before.
    virtual std::optional<std::chrono::steady_clock::time_point> LastOnset() const = 0;
};

}  // namespace tonvista

// The library's one entry point: a new synthesizer without a sample set or an output.
extern "C" tonvista::Synthesizer* TonvistaCreateSynthesizer();
using CreateSynthesizerFunction = tonvista::Synthesizer* (*)();
inline constexpr const char* CreateSynthesizerSymbol = "TonvistaCreateSynthesizer";
