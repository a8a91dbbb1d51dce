#include "ui/Synthesizer.h"

#include <algorithm>
#include <cmath>

#include <fluidsynth.h>

namespace tonvista {
namespace {

constexpr int PianoChannel = 0;
constexpr int PianoProgram = 0;  // General MIDI's Acoustic Grand Piano

void AddNote(Phrase& phrase, int key, int startMs, int lengthMs)
{
    phrase.push_back({key, startMs, lengthMs});
}

std::vector<int> Upward(const RowNotes& notes, bool withBass)
{
    std::vector<int> keys;
    if (withBass && notes.bass >= 0)
        keys.push_back(notes.bass);
    keys.insert(keys.end(), notes.cells.begin(), notes.cells.end());
    return keys;
}

}  // namespace

Phrase ChordPhrase(const RowNotes& notes, int startMs)
{
    Phrase phrase;
    for (int key : Upward(notes, true))
        AddNote(phrase, key, startMs, ChordLengthMs);
    return phrase;
}

Phrase RunPhrase(const RowNotes& notes, bool withBass)
{
    const std::vector<int> keys = Upward(notes, withBass);
    Phrase phrase;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool top = i + 1 == keys.size();
        AddNote(phrase, keys[i], int(i) * RunStepMs, top ? ChordLengthMs : RunStepMs);
    }
    return phrase;
}

Phrase ProgressionPhrase(const RowNotes& first, const RowNotes& second)
{
    Phrase phrase = ChordPhrase(first);
    const Phrase next = ChordPhrase(second, ChordLengthMs);
    phrase.insert(phrase.end(), next.begin(), next.end());
    return phrase;
}

int PhraseLengthMs(const Phrase& phrase)
{
    int end = 0;
    for (const Note& note : phrase)
        end = std::max(end, note.startMs + note.lengthMs);
    return end;
}

Synthesizer::Synthesizer()
{
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", SampleRate);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);  // its detuning blurs a chord's pitches
    fluid_settings_setint(settings_, "synth.cpu-cores", 1);
    synth_ = new_fluid_synth(settings_);
    // The sequencer counts the synthesizer's rendered samples, not the system's clock, so a phrase
    // keeps its timing whether it is played through a sound server or rendered into a buffer.
    sequencer_ = new_fluid_sequencer2(0);
    synthDestination_ = fluid_sequencer_register_fluidsynth(sequencer_, synth_);
    event_ = new_fluid_event();
    fluid_event_set_source(event_, -1);
    fluid_event_set_dest(event_, synthDestination_);
}

Synthesizer::~Synthesizer()
{
    delete_fluid_event(event_);
    delete_fluid_sequencer(sequencer_);
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

bool Synthesizer::LoadSampleSet(const std::string& path, std::string& error)
{
    if (!fluid_is_soundfont(path.c_str())) {
        error = "not a SoundFont file: " + path;
        return false;
    }
    const std::lock_guard lock(mutex_);
    const int id = fluid_synth_sfload(synth_, path.c_str(), 1);
    if (id == FLUID_FAILED) {
        error = "cannot load " + path;
        return false;
    }
    sampleSet_ = id;
    fluid_synth_program_select(synth_, PianoChannel, sampleSet_, 0, PianoProgram);
    return true;
}

void Synthesizer::Play(const Phrase& phrase)
{
    const std::lock_guard lock(mutex_);
    fluid_sequencer_remove_events(sequencer_, -1, -1, -1);
    fluid_synth_all_notes_off(synth_, PianoChannel);
    const unsigned int now = fluid_sequencer_get_tick(sequencer_);
    for (const Note& note : phrase) {
        fluid_event_noteon(event_, PianoChannel, short(note.key), NoteVelocity);
        fluid_sequencer_send_at(sequencer_, event_, now + unsigned(note.startMs), 1);
        fluid_event_noteoff(event_, PianoChannel, short(note.key));
        fluid_sequencer_send_at(sequencer_, event_, now + unsigned(note.startMs + note.lengthMs), 1);
    }
    playedAt_ = std::chrono::steady_clock::now();
    awaitingOnset_ = !phrase.empty();
    lastOnsetMs_ = -1.0;
}

void Synthesizer::Render(int frames, float* left, float* right)
{
    std::fill_n(left, frames, 0.0f);
    std::fill_n(right, frames, 0.0f);
    float* dry[] = {left, right};
    // Reverb and chorus go into the same two channels as the dry sound.
    float* effects[] = {left, right, left, right};
    const std::lock_guard lock(mutex_);
    fluid_synth_process(synth_, frames, 4, effects, 2, dry);
    if (awaitingOnset_ &&
        std::any_of(left, left + frames, [](float s) { return s != 0.0f; })) {
        awaitingOnset_ = false;
        lastOnsetMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                 playedAt_).count();
    }
}

}  // namespace tonvista
