// The program's MIDI input: a port named "Tonvista" connected to every MIDI output there is, first
// of the ALSA sequencer, else of a JACK server, looked for again every two seconds. Loading the
// library, opening, listing and a server that stops answering all happen on a worker thread with
// deadlines, so that nothing of it can freeze the window, its start or its exit.
#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

class MidiInput : public QObject {
    Q_OBJECT

public:
    struct Options {
        QString library;            // the MIDI library; empty: the installed or the built one
        int openDeadlineMs = 3000;  // a stopped JACK server holds an opening for ever
        int pollMs = 2000;          // how often new outputs are looked for
    };

    explicit MidiInput(QObject* parent = nullptr);
    MidiInput(const Options& options, QObject* parent = nullptr);
    // Ends the worker, waiting for it half a second at most: one stuck in a server is left behind.
    ~MidiInput() override;

    // Loads the library and connects, on the worker; the first call only.
    void Start();

    // The outputs the port is connected to; empty while there are none or the server does not answer.
    const QStringList& Outputs() const { return outputs_; }

signals:
    // What a MIDI keyboard plays: the keys that sound now (held or under the pedal), upward, and,
    // when a key went down, the chord that now sounds; an empty chord leaves the last one as it was.
    void played(const std::vector<int>& sounding, const std::vector<int>& chord);
    void outputsChanged(const QStringList& outputs);

private:
    struct Core;

    void Report(const QStringList& outputs);
    void NotAnswering();

    Options options_;
    std::shared_ptr<Core> core_;
    QStringList outputs_;
    QTimer* deadline_ = nullptr;
};
