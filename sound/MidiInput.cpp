/*
 * A worker thread keeps MIDI ports connected to the outputs it finds, while the QObject hears of
 * them only through queued calls to its own thread. Both hold Core by shared_ptr, so a worker that
 * outlasts the window's input still has valid state. Core's mutex guards the owner, the quit flag
 * and the chord. Each round ends in Post, which queues Report; Report restarts the deadline, and
 * when a round fails to arrive in time the timer calls NotAnswering.
 */
#include "sound/MidiInput.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "sound/HeldChord.h"
#include "sound/MidiPorts.h"
#include "sound/WorkerEnd.h"

using namespace tonvista;

namespace {

// The first path that both loads and has the entry point wins. With none the result is null, and
// the worker then goes on reporting an empty list each round.
CreateMidiPortsFunction LoadMidiLibrary(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        // Once loaded the library stays: a worker left in a server may still run in it.
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (library == nullptr) continue;
        if (const auto create = reinterpret_cast<CreateMidiPortsFunction>(dlsym(library, CreateMidiPortsSymbol)))
            return create;
    }
    return nullptr;
}

}  // namespace

// What the window's input, its worker and the library's receiving thread share.
struct MidiInput::Core {
    std::vector<std::string> libraries;
    std::chrono::milliseconds poll{2000};

    std::mutex mutex;
    std::condition_variable wake;
    bool quit = false;
    WorkerEnd end;
    MidiInput* owner = nullptr;  // cleared when the window's input goes; no one is told then
    HeldChord chord;
    std::thread thread;

    // Runs on the library's thread. The destructor clears owner under the same mutex, so the
    // object cannot go between the check and the queued call. With 60 held, pressing 64 sends {60,
    // 64} as both lists; releasing it without the pedal sends {60} and an empty chord.
    static void Receive(void* user, const unsigned char* bytes, std::size_t size)
    {
        auto* core = static_cast<Core*>(user);
        const std::lock_guard lock(core->mutex);
        const bool changed = core->chord.Read(bytes, size);
        if (core->owner == nullptr) return;
        MidiInput* to = core->owner;
        QMetaObject::invokeMethod(
            to,
            [to, sounding = core->chord.Sounding(), chord = changed ? core->chord.Chord() : std::vector<int>()] {
                emit to->played(sounding, chord);
            },
            Qt::QueuedConnection);
    }

    void Post(const std::set<std::string>& connected)
    {
        const std::lock_guard lock(mutex);
        if (owner == nullptr) return;
        QStringList names;
        for (const std::string& name : connected) names.append(QString::fromStdString(name));
        MidiInput* to = owner;
        QMetaObject::invokeMethod(
            to, [to, names] { to->Report(names); }, Qt::QueuedConnection);
    }

    // Until told to quit: open the ALSA sequencer, else JACK; connect every output listed and forget
    // those gone; when nothing is listed the server may have gone, so the client is opened anew.
    void Run()
    {
        const CreateMidiPortsFunction create = LoadMidiLibrary(libraries);
        std::unique_ptr<MidiPorts> ports;
        std::set<std::string> connected;
        for (;;) {
            // One object tries both APIs; if neither opens it is dropped, and the next round
            // starts afresh.
            if (create != nullptr && !ports) {
                ports.reset(create(&Core::Receive, this));
                std::string error;
                if (!ports->Open(MidiPorts::Api::Alsa, error) && !ports->Open(MidiPorts::Api::Jack, error))
                    ports.reset();
            }
            if (ports) {
                const std::vector<std::string> outputs = ports->Outputs();
                const std::set<std::string> there(outputs.begin(), outputs.end());
                for (auto it = connected.begin(); it != connected.end();) {
                    if (there.count(*it) == 0) {
                        ports->Disconnect(*it);
                        it = connected.erase(it);
                    } else {
                        ++it;
                    }
                }
                // An output that refuses is not recorded, so the next round tries it again.
                for (const std::string& output : outputs) {
                    std::string error;
                    if (connected.count(output) == 0 && ports->Connect(output, error)) connected.insert(output);
                }
                if (outputs.empty()) {
                    connected.clear();
                    ports.reset();
                }
            }
            // Post takes the mutex itself, so it must come before the lock below.
            Post(connected);
            std::unique_lock lock(mutex);
            // The predicate is checked before sleeping, so a quit set during the round ends the
            // loop at once.
            if (wake.wait_for(lock, poll, [this] { return quit; })) break;
        }
        // The mutex is free here: Receive takes it too, and closing the ports under it could
        // deadlock.
        ports.reset();
        end.Finished(mutex);
    }
};

MidiInput::MidiInput(QObject* parent) : MidiInput(Options(), parent) {}

MidiInput::MidiInput(const Options& options, QObject* parent)
    : QObject(parent), options_(options), core_(std::make_shared<Core>())
{
    const QStringList libraries = options_.library.isEmpty() ? QStringList{QCoreApplication::applicationDirPath() +
                                                                               QStringLiteral("/../lib/tonvista/") +
                                                                               QStringLiteral(TONVISTA_MIDI_FILE_NAME),
                                                                           QStringLiteral(TONVISTA_MIDI_BUILT)}
                                                             : QStringList{options_.library};
    for (const QString& library : libraries) core_->libraries.push_back(library.toStdString());
    core_->poll = std::chrono::milliseconds(options_.pollMs);
    core_->owner = this;
    deadline_ = new QTimer(this);
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, &MidiInput::NotAnswering);
}

MidiInput::~MidiInput()
{
    if (!core_->thread.joinable()) return;
    std::unique_lock lock(core_->mutex);
    core_->owner = nullptr;
    core_->quit = true;
    core_->wake.notify_one();
    core_->end.JoinOrLeave(core_->thread, lock);
}

void MidiInput::Start()
{
    if (core_->thread.joinable()) return;
    core_->thread = std::thread([core = core_] { core->Run(); });
    deadline_->start(options_.openDeadlineMs);
}

// Each round of the worker reports; one that does not come within the deadline after the last
// is stuck in a server, and the port counts as gone until it comes.
void MidiInput::Report(const QStringList& outputs)
{
    // The worker sleeps one poll between reports, so by default this allows 2000 + 3000 = 5000 ms.
    // The restart comes before the comparison because an unchanged list is a sign of life too.
    deadline_->start(options_.pollMs + options_.openDeadlineMs);
    if (outputs == outputs_) return;
    outputs_ = outputs;
    emit outputsChanged(outputs_);
}

void MidiInput::NotAnswering()
{
    // Clearing the list also makes the next Report with the same names count as a change, so the
    // outputs are announced again.
    if (outputs_.isEmpty()) return;
    outputs_.clear();
    emit outputsChanged(outputs_);
}
