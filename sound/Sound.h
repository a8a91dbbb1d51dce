// The program's sound: plays phrases through the desktop's sound server. Opening the output, loading
// the sample set and a server that stops answering all happen on a worker thread with deadlines,
// so that nothing of it can freeze the window or its exit.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

#include "sound/SampleSet.h"
#include "sound/Synthesizer.h"

class QTimer;

class Sound : public QObject {
    Q_OBJECT

public:
    struct Options {
        QString synthesizer;  // the synthesizer's library; empty: the installed or the built one
        QString sampleSet = QString::fromLatin1(tonvista::DefaultSampleSet);
        // The outputs in the order tried: a PipeWire stream of the synthesizer's own where PipeWire
        // is the sound server, then FluidSynth's drivers for other desktops.
        QStringList drivers = {QStringLiteral("pipewire"), QStringLiteral("pulseaudio"), QStringLiteral("alsa")};
        int openDeadlineMs = 3000;  // a server that accepts but never answers holds the driver 30 s
        int retryAfterMs = 5000;    // a failed output is tried again at a press no sooner than this
        int idleCloseMs = 20000;    // an open output costs a few per cent of a core while silent
        int slowOpeningMs = 250;    // the caption says that the output is opening after this long
    };

    enum class State { Closed, Opening, Open, Failed };

    explicit Sound(QObject* parent = nullptr);
    Sound(const Options& options, QObject* parent = nullptr);
    ~Sound() override;

    // Plays the phrase at once if the output is open, and replaces what still sounds. Otherwise the
    // press opens the output and plays when it is open; presses while it opens, or soon after it
    // failed, are dropped rather than queued.
    void Play(const tonvista::Phrase& phrase);

    State state() const { return state_; }

    // The phrase of the last press, whether it sounded or not.
    const tonvista::Phrase& LastPhrase() const { return lastPhrase_; }

    // When the output's callback rendered the first audible sample of the last play; none until it
    // has.
    std::optional<std::chrono::steady_clock::time_point> LastOnset() const;

signals:
    // A caption while no sound can be made or the output is still opening; empty once it plays.
    void status(const QString& text);

private:
    struct Core;
    enum class Failure { NoSynthesizer, NoSampleSet, NoOutput, NotAnswering };

    void StartOpening();
    void Opened(bool ok, Failure failure, const QString& detail);
    void OpeningTimedOut();
    void Fail(Failure failure, const QString& detail);
    QString FailureText(Failure failure, const QString& detail) const;
    void CloseIdle();

    Options options_;
    std::shared_ptr<Core> core_;
    State state_ = State::Closed;
    Failure failure_ = Failure::NoOutput;
    QString failureDetail_;
    QElapsedTimer failedFor_;
    tonvista::Phrase lastPhrase_;
    tonvista::Phrase waiting_;    // the press that opens the output, played once it is open
    bool workerOpening_ = false;  // an opening runs on the worker, in time or past its deadline
    bool showsOpening_ = false;
    bool showsFailure_ = false;  // the caption says that no sound can be made, until it can again
    QTimer* deadline_ = nullptr;
    QTimer* slowOpening_ = nullptr;
    QTimer* idle_ = nullptr;
};
