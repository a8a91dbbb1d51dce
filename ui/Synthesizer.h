// The software synthesizer: a General MIDI sample set on one piano channel, and its sequencer, which
// times chords and runs of notes in rendered samples. The sound output and the offline tests drive
// it alike, through Render().
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include <fluidsynth/types.h>

#include "engine/Pitches.h"

namespace tonvista {

// TimGM6mb: a small General MIDI set that loads in tens of milliseconds and keeps little in memory.
inline constexpr const char* DefaultSampleSet = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// How a phrase is played: the lengths and the pace, in milliseconds.
inline constexpr int ChordLengthMs = 1500;  // a chord, and the top note that ends a run
inline constexpr int RunStepMs = 180;       // from one note of a run to the next
inline constexpr int NoteVelocity = 96;

struct Note {
    int key;       // MIDI note number
    int startMs;   // from the start of the phrase
    int lengthMs;
};
using Phrase = std::vector<Note>;

// ChordPhrase({48, {60, 64, 67}}) sounds C3, C4, E4 and G4 together for a chord's length.
Phrase ChordPhrase(const RowNotes& notes, int startMs = 0);

// RunPhrase({48, {60, 64, 67}}, true) plays C3, C4, E4, then G4 held: one step apart, upward.
// Without the bass, a scale runs exactly as the bar shows it.
Phrase RunPhrase(const RowNotes& notes, bool withBass);

// The first chord, then the second one chord's length later.
Phrase ProgressionPhrase(const RowNotes& first, const RowNotes& second);

// When the phrase's last note ends.
int PhraseLengthMs(const Phrase& phrase);

class Synthesizer {
public:
    static constexpr int SampleRate = 48000;

    Synthesizer();
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    // Loads a SoundFont file and selects its piano; false, with the reason in error, when it can't.
    bool LoadSampleSet(const std::string& path, std::string& error);
    bool HasSampleSet() const { return sampleSet_ >= 0; }

    // Starts a phrase at the next rendered block; whatever still sounds or waits to sound stops.
    void Play(const Phrase& phrase);

    // Renders the next frames into two channels, the effects mixed in. Safe to call from the sound
    // output's own thread while Play() runs on another.
    void Render(int frames, float* left, float* right);

    // The settings that a sound output for this synthesizer is created with.
    fluid_settings_t* Settings() const { return settings_; }

    // From the last Play() to the first rendered sample that was not silent, once it has been
    // rendered; negative before.
    double LastOnsetMs() const { return lastOnsetMs_.load(); }

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_sequencer_t* sequencer_ = nullptr;
    fluid_event_t* event_ = nullptr;
    short synthDestination_ = -1;
    int sampleSet_ = -1;

    // Rendering and scheduling take turns: neither the sequencer's queue nor a half-sent phrase is
    // seen from the other thread.
    std::mutex mutex_;
    std::chrono::steady_clock::time_point playedAt_;
    bool awaitingOnset_ = false;
    std::atomic<double> lastOnsetMs_{-1.0};
};

}  // namespace tonvista
