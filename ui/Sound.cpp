#include "ui/Sound.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace tonvista;
using Clock = std::chrono::steady_clock;

namespace {

// A driver that has not asked for samples for this long has lost its server.
constexpr auto StalledOutput = std::chrono::milliseconds(1000);
// The longest that closing the window waits for a worker stuck in a server that does not answer.
constexpr auto ExitWait = std::chrono::milliseconds(500);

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
        for (int level : {FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        snd_lib_error_set_handler(IgnoreAlsaMessage);
    });
}

}  // namespace

// What the window's Sound and its worker share. The worker owns the synthesizer and the driver; the
// window touches the synthesizer only while the output is open, which the worker has reported.
struct Sound::Core {
    enum class Job { Open, Close, Quit };

    std::string sampleSet;
    std::vector<std::string> drivers;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finishedChanged;
    std::deque<Job> jobs;
    Sound* owner = nullptr;  // cleared when the window's Sound goes; the worker reports to no one then
    bool finished = false;

    std::unique_ptr<Synthesizer> synth;
    fluid_audio_driver_t* driver = nullptr;
    std::atomic<Clock::rep> lastCallback{0};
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
        RouteLibraryMessages();
        for (;;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return !jobs.empty(); });
            const Job job = jobs.front();
            jobs.pop_front();
            lock.unlock();

            if (job == Job::Open) {
                Open();
            } else {
                CloseOutput();
                if (job == Job::Quit)
                    break;
            }
        }
        synth.reset();
        const std::lock_guard lock(mutex);
        finished = true;
        finishedChanged.notify_all();
    }

    void Open()
    {
        if (!synth)
            synth = std::make_unique<Synthesizer>();
        std::string error;
        if (!synth->HasSampleSet() && !synth->LoadSampleSet(sampleSet, error))
            return Report(false, Failure::NoSampleSet, error);
        if (driver != nullptr)
            return Report(true, Failure::NoOutput, {});

        TakeLibraryMessage();
        for (const std::string& name : drivers) {
            fluid_settings_setstr(synth->Settings(), "audio.driver", name.c_str());
            lastCallback = Clock::now().time_since_epoch().count();
            driver = new_fluid_audio_driver2(synth->Settings(), &Core::Callback, this);
            if (driver != nullptr)
                return Report(true, Failure::NoOutput, {});
        }
        Report(false, Failure::NoOutput, TakeLibraryMessage());
    }

    void CloseOutput()
    {
        if (driver != nullptr)
            delete_fluid_audio_driver(driver);
        driver = nullptr;
    }

    void Report(bool ok, Failure failure, const std::string& detail)
    {
        const std::lock_guard lock(mutex);
        if (owner == nullptr)
            return;
        Sound* to = owner;
        QMetaObject::invokeMethod(
            to, [to, ok, failure, text = QString::fromStdString(detail)] { to->Opened(ok, failure, text); },
            Qt::QueuedConnection);
    }

    bool Stalled() const
    {
        return Clock::now() - Clock::time_point(Clock::duration(lastCallback.load())) > StalledOutput;
    }

    // The output's own thread asks for the next samples.
    static int Callback(void* data, int frames, int, float*[], int channels, float* out[])
    {
        auto* core = static_cast<Core*>(data);
        core->lastCallback = Clock::now().time_since_epoch().count();
        if (channels >= 2) {
            core->synth->Render(frames, out[0], out[1]);
        } else if (channels == 1) {
            thread_local std::vector<float> other;
            other.resize(std::size_t(frames));
            core->synth->Render(frames, out[0], other.data());
        }
        return FLUID_OK;
    }
};

Sound::Sound(QObject* parent) : Sound(Options(), parent) {}

Sound::Sound(const Options& options, QObject* parent)
    : QObject(parent), options_(options), core_(std::make_shared<Core>())
{
    core_->sampleSet = options_.sampleSet.toStdString();
    for (const QString& driver : options_.drivers)
        core_->drivers.push_back(driver.toStdString());
    core_->owner = this;

    deadline_ = new QTimer(this);
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, &Sound::OpeningTimedOut);
    slowOpening_ = new QTimer(this);
    slowOpening_->setSingleShot(true);
    connect(slowOpening_, &QTimer::timeout, this, [this] {
        if (state_ != State::Opening)
            return;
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
    if (!core_->thread.joinable())
        return;
    std::unique_lock lock(core_->mutex);
    core_->owner = nullptr;
    core_->jobs.assign(1, Core::Job::Quit);
    core_->wake.notify_one();
    if (core_->finishedChanged.wait_for(lock, ExitWait, [this] { return core_->finished; })) {
        lock.unlock();
        core_->thread.join();
    } else {
        lock.unlock();
        core_->thread.detach();
    }
}

void Sound::Play(const Phrase& phrase)
{
    lastPhrase_ = phrase;
    if (phrase.empty() && state_ != State::Open)
        return;  // nothing to sound is no reason to open the output
    if (state_ == State::Open && core_->Stalled()) {
        core_->Post(Core::Job::Close);  // the server went away: open anew
        state_ = State::Closed;
    }
    switch (state_) {
    case State::Open:
        core_->synth->Play(phrase);
        idle_->start(PhraseLengthMs(phrase) + options_.idleCloseMs);
        return;
    case State::Opening:
        return;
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

double Sound::LastOnsetMs() const
{
    return state_ == State::Open ? core_->synth->LastOnsetMs() : -1.0;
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
        if (inTime)
            Fail(failure, detail);
        return;
    }
    state_ = State::Open;
    if (showsOpening_ || !inTime)
        emit status(QString());
    showsOpening_ = false;
    if (inTime && !waiting_.empty())
        Play(waiting_);
    waiting_.clear();
}

void Sound::OpeningTimedOut()
{
    // The worker stays stuck in the server until it answers or gives up; no retry starts before.
    if (state_ == State::Opening)
        Fail(Failure::NotAnswering, QString());
}

void Sound::Fail(Failure failure, const QString& detail)
{
    state_ = State::Failed;
    failure_ = failure;
    failureDetail_ = detail;
    failedFor_.start();
    waiting_.clear();
    showsOpening_ = false;
    emit status(FailureText(failure, detail));
}

QString Sound::FailureText(Failure failure, const QString& detail) const
{
    const QString why = detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail.trimmed());
    switch (failure) {
    case Failure::NoSampleSet:
        return tr("Tonvista - Can't play: the sample set %1 is missing").arg(options_.sampleSet);
    case Failure::NotAnswering:
        return tr("Tonvista - Can't play: the sound server does not answer");
    case Failure::NoOutput:
        break;
    }
    return tr("Tonvista - Can't play: no sound server") + why;
}

void Sound::CloseIdle()
{
    if (state_ != State::Open)
        return;
    core_->Post(Core::Job::Close);
    state_ = State::Closed;
}
