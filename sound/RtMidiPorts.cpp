// MidiPorts through RtMidi: one RtMidiIn lists the outputs, one more per connected output receives.
#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <rtmidi/RtMidi.h>

#include <map>
#include <memory>

#include "sound/MidiPorts.h"

namespace {

// Outputs() also uses this name as a filter, so the program's own ports are not offered as
// outputs.
constexpr const char* ClientName = "Tonvista";
constexpr const char* PortName = "Tonvista";

// The libraries' own messages would reach the terminal; the window says what matters.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
void IgnoreJackMessage(const char*) {}

// Open() comes first: it picks the API and makes lister_, which Outputs() and Connect() read. Each
// connected output then has an RtMidiIn of its own in inputs_, keyed by port name, and all of them
// deliver through Received() to the one receive_ function.
class RtMidiPorts final : public tonvista::MidiPorts {
public:
    // Both libraries keep these handlers for the whole process, so they are set before any client
    // exists.
    RtMidiPorts(Receive receive, void* user) : receive_(receive), user_(user)
    {
        snd_lib_error_set_handler(IgnoreAlsaMessage);
        jack_set_error_function(IgnoreJackMessage);
        jack_set_info_function(IgnoreJackMessage);
    }

    bool Open(Api api, std::string& error) override
    {
        api_ = api == Api::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
        try {
            lister_ = std::make_unique<RtMidiIn>(api_, ClientName);
            // With an error callback set, RtMidi calls it instead of throwing, so later failures
            // must be read from results. The constructor above still throws.
            lister_->setErrorCallback(&Ignore, nullptr);
            // RtMidi's JACK client only warns when no server runs; it then lists nothing. A port
            // opened there would crash with JACK1's library, so none is opened before one is listed.
            if (api_ == RtMidi::UNIX_JACK && lister_->getPortCount() == 0) {
                error = "no JACK server";
                lister_.reset();
                return false;
            }
            return true;
        } catch (const RtMidiError& e) {
            error = e.getMessage();
            lister_.reset();
            return false;
        }
    }

    std::vector<std::string> Outputs() override
    {
        std::vector<std::string> names;
        if (!lister_) return names;
        try {
            const unsigned count = lister_->getPortCount();
            for (unsigned i = 0; i < count; ++i) {
                std::string name = lister_->getPortName(i);
                // rfind from position 0 matches only a prefix: "Tonvista:Tonvista 129:0" is
                // dropped, "Synth Tonvista" stays.
                if (!name.empty() && name.rfind(ClientName, 0) != 0) names.push_back(std::move(name));
            }
        } catch (const RtMidiError&) {
            names.clear();
        }
        return names;
    }

    bool Connect(const std::string& output, std::string& error) override
    {
        try {
            const unsigned count = lister_->getPortCount();
            for (unsigned i = 0; i < count; ++i) {
                // Of several outputs with the same name, the first is taken.
                if (lister_->getPortName(i) != output) continue;
                auto in = std::make_unique<RtMidiIn>(api_, ClientName);
                in->setErrorCallback(&Ignore, nullptr);
                in->ignoreTypes(true, true, true);
                in->setCallback(&Received, this);
                // The input's own list is the same as the lister's, in the same order.
                if (in->getPortCount() <= i || in->getPortName(i) != output) {
                    error = "the output moved";
                    return false;
                }
                in->openPort(i, PortName);
                // A failed openPort() may have gone to Ignore() without throwing, so the port
                // itself is asked.
                if (!in->isPortOpen()) {
                    error = "the port did not open";
                    return false;
                }
                // Connecting a connected output again replaces its input, and the old one closes
                // here. A failure before this line leaves the old one running.
                inputs_[output] = std::move(in);
                return true;
            }
            error = "no such output";
        } catch (const RtMidiError& e) {
            error = e.getMessage();
        }
        return false;
    }

    // Destroying the RtMidiIn closes its port; an unknown name does nothing.
    void Disconnect(const std::string& output) override { inputs_.erase(output); }

private:
    static void Ignore(RtMidiError::Type, const std::string&, void*) {}

    // Runs on RtMidi's thread, and the bytes belong to RtMidi, so receive_ must copy what it
    // keeps.
    static void Received(double, std::vector<unsigned char>* message, void* self)
    {
        auto* ports = static_cast<RtMidiPorts*>(self);
        if (message != nullptr && !message->empty()) ports->receive_(ports->user_, message->data(), message->size());
    }

    Receive receive_;
    void* user_;
    RtMidi::Api api_ = RtMidi::LINUX_ALSA;
    std::unique_ptr<RtMidiIn> lister_;
    // Declared last, so destroyed first: the inputs stop before receive_ and user_ go.
    std::map<std::string, std::unique_ptr<RtMidiIn>> inputs_;
};

}  // namespace

// C linkage and default visibility keep the name findable by dlsym. The caller owns the returned
// object.
extern "C" __attribute__((visibility("default"))) tonvista::MidiPorts* TonvistaCreateMidiPorts(
    tonvista::MidiPorts::Receive receive, void* user)
{
    return new RtMidiPorts(receive, user);
}
