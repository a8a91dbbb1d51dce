// The Synthesizer on FluidSynth, built alone as the library tonvista_synth that the sound loads at
// the first play.
#include "sound/Synthesizer.h"

#include <memory>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include "sound/PipeWireSoundOutput.h"

namespace tonvista {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int PianoChannel = 0;
constexpr int PianoProgram = 0;  // General MIDI's Acoustic Grand Piano
// -60 dB below full scale: the reverb of the phrase before may still ring more softly than this.
constexpr float AudibleLevel = 1e-3f;
// A driver that has not asked for samples for this long has lost its server.
constexpr auto StalledOutput = std::chrono::milliseconds(1000);

// FluidSynth's own messages would go to stderr; the last one explains a failure in the caption.
std::mutex libraryMessageMutex;
std::string libraryMessage;

void KeepLibraryMessage(int, const char* message, void*)
{
    const std::lock_guard lock(libraryMessageMutex);
    libraryMessage = message != nullptr ? message : "";
}

std::string TakeLibraryMessage()
{
    const std::lock_guard lock(libraryMessageMutex);
    return std::exchange(libraryMessage, std::string());
}

// alsa-lib prints a screen of "ALSA lib ..." lines when there is no sound card; FluidSynth reports
// the failure that matters itself.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void RouteLibraryMessages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN})
            fluid_set_log_function(level, KeepLibraryMessage, nullptr);
        for (int level : {FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
        snd_lib_error_set_handler(IgnoreAlsaMessage);
    });
}

class FluidSynthesizer final : public Synthesizer {
public:
    FluidSynthesizer()
    {
        RouteLibraryMessages();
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

    ~FluidSynthesizer() override
    {
        CloseOutput();
        delete_fluid_event(event_);
        delete_fluid_sequencer(sequencer_);
        delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
    }

    FluidSynthesizer(const FluidSynthesizer&) = delete;
    FluidSynthesizer& operator=(const FluidSynthesizer&) = delete;

    bool LoadSampleSet(const std::string& path, std::string& error) override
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

    bool HasSampleSet() const override { return sampleSet_ >= 0; }

    void Play(const Phrase& phrase) override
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
        awaitingOnset_ = !phrase.empty();
        lastOnset_ = 0;
    }

    void Render(int frames, float* left, float* right) override
    {
        std::fill_n(left, frames, 0.0f);
        std::fill_n(right, frames, 0.0f);
        float* dry[] = {left, right};
        // Reverb and chorus go into the same two channels as the dry sound.
        float* effects[] = {left, right, left, right};
        const std::lock_guard lock(mutex_);
        fluid_synth_process(synth_, frames, 4, effects, 2, dry);
        if (awaitingOnset_ && std::any_of(left, left + frames, [](float s) { return std::fabs(s) > AudibleLevel; })) {
            awaitingOnset_ = false;
            lastOnset_ = Clock::now().time_since_epoch().count();
        }
    }

    bool OpenOutput(const std::vector<std::string>& drivers, std::string& error) override
    {
        if (OutputOpen()) return true;
        TakeLibraryMessage();
        std::string pipeWireError;
        for (const std::string& name : drivers) {
            // PipeWire is ours; the other drivers are FluidSynth's.
            if (name == "pipewire") {
                lastCallback_ = Clock::now().time_since_epoch().count();
                switch (PipeWireSoundOutput::Open(&FluidSynthesizer::RenderInto, this, pipeWire_, pipeWireError)) {
                    case PipeWireSoundOutput::Outcome::Open: return true;
                    case PipeWireSoundOutput::Outcome::NotAnswering: error = pipeWireError; return false;
                    case PipeWireSoundOutput::Outcome::NotHere: continue;
                }
            }
            fluid_settings_setstr(settings_, "audio.driver", name.c_str());
            driver_ = new_fluid_audio_driver2(settings_, &FluidSynthesizer::Callback, this);
            if (driver_ != nullptr) {
                // A slow server may take longer to open than a stall lasts: the output is as fresh as
                // its opening, not as the moment it was asked for.
                lastCallback_ = Clock::now().time_since_epoch().count();
                return true;
            }
        }
        error = TakeLibraryMessage();
        if (error.empty()) error = pipeWireError;
        return false;
    }

    void CloseOutput() override
    {
        if (driver_ != nullptr) delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
        pipeWire_.reset();
    }

    bool OutputOpen() const override { return driver_ != nullptr || pipeWire_ != nullptr; }

    bool OutputStalled() const override
    {
        return OutputOpen() && Clock::now() - Clock::time_point(Clock::duration(lastCallback_.load())) > StalledOutput;
    }

    std::optional<Clock::time_point> LastOnset() const override
    {
        const Clock::rep at = lastOnset_.load();
        if (at == 0) return std::nullopt;
        return Clock::time_point(Clock::duration(at));
    }

private:
    // The output's own thread asks for the next samples.
    static int Callback(void* data, int frames, int, float*[], int channels, float* out[])
    {
        auto* self = static_cast<FluidSynthesizer*>(data);
        self->lastCallback_ = Clock::now().time_since_epoch().count();
        if (channels >= 2) {
            self->Render(frames, out[0], out[1]);
        } else if (channels == 1) {
            thread_local std::vector<float> other;
            other.resize(std::size_t(frames));
            self->Render(frames, out[0], other.data());
        }
        return FLUID_OK;
    }

    // The PipeWire stream's real-time thread asks for the next samples.
    static void RenderInto(void* data, int frames, float* left, float* right)
    {
        auto* self = static_cast<FluidSynthesizer*>(data);
        self->lastCallback_ = Clock::now().time_since_epoch().count();
        self->Render(frames, left, right);
    }

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_sequencer_t* sequencer_ = nullptr;
    fluid_event_t* event_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    std::unique_ptr<PipeWireSoundOutput> pipeWire_;
    short synthDestination_ = -1;
    int sampleSet_ = -1;

    // Rendering and scheduling take turns: neither the sequencer's queue nor a half-sent phrase is
    // seen from the other thread.
    std::mutex mutex_;
    bool awaitingOnset_ = false;
    std::atomic<Clock::rep> lastOnset_{0};  // 0: not yet
    std::atomic<Clock::rep> lastCallback_{0};
};

}  // namespace
}  // namespace tonvista

extern "C" __attribute__((visibility("default"))) tonvista::Synthesizer* TonvistaCreateSynthesizer()
{
    return new tonvista::FluidSynthesizer();
}
