#include "sound/Sound.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QTimer>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sound/WorkerEnd.h"

using namespace tonvista;
using Clock = std::chrono::steady_clock;

namespace {

// The synthesizer's library from the first of the paths that loads; none, with the loader's last
// message, when none does. A library once loaded stays loaded for the rest of the program.
CreateSynthesizerFunction LoadSynthesizerLibrary(const std::vector<std::string>& paths, std::string& error)
{
    static std::mutex mutex;
    static std::vector<std::pair<std::string, CreateSynthesizerFunction>> loaded;
    const std::lock_guard lock(mutex);
    for (const std::string& path : paths) {
        for (const auto& [loadedPath, create] : loaded)
            if (loadedPath == path) return create;
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        const auto create = library != nullptr
                                ? reinterpret_cast<CreateSynthesizerFunction>(dlsym(library, CreateSynthesizerSymbol))
                                : nullptr;
        if (create != nullptr) {
            loaded.emplace_back(path, create);
            return create;
        }
        if (const char* message = dlerror()) error = message;
        // A library without the entry point is of no use: every retry would load it once more.
        if (library != nullptr) dlclose(library);
    }
    return nullptr;
}

}  // namespace

// What the window's Sound and its worker share. The worker owns the synthesizer and the driver; the
// window touches the synthesizer only while the output is open, which the worker has reported.
struct Sound::Core {
    enum class Job { Open, Close, Quit };

    std::vector<std::string> libraries;
    std::string sampleSet;
    std::vector<std::string> drivers;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    Sound* owner = nullptr;  // cleared when the window's Sound goes; the worker reports to no one then
    WorkerEnd end;

    std::unique_ptr<Synthesizer> synth;
    std::thread thread;

    void Post(Job job)
    {
        {
            const std::lock_guard lock(mutex);
            jobs.push_back(job);
        }
        wake.notify_one();
    }

    void Run()
    {
        for (;;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return !jobs.empty(); });
            const Job job = jobs.front();
            jobs.pop_front();
            lock.unlock();

            if (job == Job::Open) {
                Open();
            } else {
                if (synth) synth->CloseOutput();
                if (job == Job::Quit) break;
            }
        }
        synth.reset();
        end.Finished(mutex);
    }

    void Open()
    {
        std::string error;
        if (!synth) {
            const CreateSynthesizerFunction create = LoadSynthesizerLibrary(libraries, error);
            if (create == nullptr) return Report(false, Failure::NoSynthesizer, error);
            synth.reset(create());
        }
        if (!synth->HasSampleSet() && !synth->LoadSampleSet(sampleSet, error))
            return Report(false, Failure::NoSampleSet, error);
        if (!synth->OpenOutput(drivers, error)) return Report(false, Failure::NoOutput, error);
        Report(true, Failure::NoOutput, {});
    }

    void Report(bool ok, Failure failure, const std::string& detail)
    {
        const std::lock_guard lock(mutex);
        if (owner == nullptr) return;
        Sound* to = owner;
        QMetaObject::invokeMethod(
            to, [to, ok, failure, text = QString::fromStdString(detail)] { to->Opened(ok, failure, text); },
            Qt::QueuedConnection);
    }
};

Sound::Sound(QObject* parent) : Sound(Options(), parent) {}

Sound::Sound(const Options& options, QObject* parent)
    : QObject(parent), options_(options), core_(std::make_shared<Core>())
{
    // Installed, the library lies in lib/tonvista beside the program's bin; a program run from the
    // build tree finds it where the build put it.
    const QStringList libraries =
        options_.synthesizer.isEmpty()
            ? QStringList{QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/tonvista/") +
                              QStringLiteral(TONVISTA_SYNTH_FILE_NAME),
                          QStringLiteral(TONVISTA_SYNTH_BUILT)}
            : QStringList{options_.synthesizer};
    for (const QString& library : libraries) core_->libraries.push_back(library.toStdString());
    core_->sampleSet = options_.sampleSet.toStdString();
    for (const QString& driver : options_.drivers) core_->drivers.push_back(driver.toStdString());
    core_->owner = this;

    deadline_ = new QTimer(this);
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, &Sound::OpeningTimedOut);
    slowOpening_ = new QTimer(this);
    slowOpening_->setSingleShot(true);
    connect(slowOpening_, &QTimer::timeout, this, [this] {
        if (state_ != State::Opening) return;
        showsOpening_ = true;
        emit status(tr("Tonvista - Opening the sound output..."));
    });
    idle_ = new QTimer(this);
    idle_->setSingleShot(true);
    connect(idle_, &QTimer::timeout, this, &Sound::CloseIdle);
}

// The worker ends at once unless a server holds it; then it is left to finish on its own, with
// what it shares, so that the window closes without waiting for the server.
Sound::~Sound()
{
    if (!core_->thread.joinable()) return;
    std::unique_lock lock(core_->mutex);
    core_->owner = nullptr;
    core_->jobs.assign(1, Core::Job::Quit);
    core_->wake.notify_one();
    core_->end.JoinOrLeave(core_->thread, lock);
}

void Sound::Play(const Phrase& phrase)
{
    lastPhrase_ = phrase;
    if (phrase.empty() && state_ != State::Open) return;  // nothing to sound is no reason to open the output
    if (state_ == State::Open && core_->synth->OutputStalled()) {
        core_->Post(Core::Job::Close);  // the server went away: open anew
        state_ = State::Closed;
    }
    switch (state_) {
        case State::Open:
            core_->synth->Play(phrase);
            idle_->start(PhraseLengthMs(phrase) + options_.idleCloseMs);
            return;
        case State::Opening: return;
        case State::Failed:
            if (workerOpening_ || failedFor_.elapsed() < options_.retryAfterMs) {
                emit status(FailureText(failure_, failureDetail_));
                return;
            }
            [[fallthrough]];
        case State::Closed:
            waiting_ = phrase;
            StartOpening();
            return;
    }
}

std::optional<Clock::time_point> Sound::LastOnset() const
{
    if (state_ != State::Open) return std::nullopt;
    return core_->synth->LastOnset();
}

void Sound::StartOpening()
{
    state_ = State::Opening;
    workerOpening_ = true;
    showsOpening_ = false;
    if (!core_->thread.joinable()) {
        core_->thread = std::thread([core = core_] { core->Run(); });
    }
    core_->Post(Core::Job::Open);
    deadline_->start(options_.openDeadlineMs);
    slowOpening_->start(options_.slowOpeningMs);
}

// The worker's answer. One that comes after the deadline still counts: a server that answers late
// gives sound at the next press.
void Sound::Opened(bool ok, Failure failure, const QString& detail)
{
    const bool inTime = state_ == State::Opening;
    workerOpening_ = false;
    deadline_->stop();
    slowOpening_->stop();
    if (!ok) {
        if (inTime) Fail(failure, detail);
        return;
    }
    state_ = State::Open;
    if (showsOpening_ || showsFailure_ || !inTime) emit status(QString());
    showsOpening_ = false;
    showsFailure_ = false;
    if (inTime && !waiting_.empty()) Play(waiting_);
    waiting_.clear();
}

void Sound::OpeningTimedOut()
{
    // The worker stays stuck in the server until it answers or gives up; no retry starts before.
    if (state_ == State::Opening) Fail(Failure::NotAnswering, QString());
}

void Sound::Fail(Failure failure, const QString& detail)
{
    state_ = State::Failed;
    failure_ = failure;
    failureDetail_ = detail;
    failedFor_.start();
    waiting_.clear();
    showsOpening_ = false;
    showsFailure_ = true;
    emit status(FailureText(failure, detail));
}

QString Sound::FailureText(Failure failure, const QString& detail) const
{
    const QString why = detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail.trimmed());
    switch (failure) {
        case Failure::NoSampleSet:
            return tr("Tonvista - Can't play: the sample set %1 is missing").arg(options_.sampleSet);
        case Failure::NotAnswering: return tr("Tonvista - Can't play: the sound server does not answer");
        case Failure::NoSynthesizer: return tr("Tonvista - Can't play: the synthesizer cannot be loaded") + why;
        case Failure::NoOutput: break;
    }
    return tr("Tonvista - Can't play: no sound server") + why;
}

void Sound::CloseIdle()
{
    if (state_ != State::Open) return;
    core_->Post(Core::Job::Close);
    state_ = State::Closed;
}
