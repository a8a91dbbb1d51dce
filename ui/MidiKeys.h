// Chords from a MIDI keyboard: the MIDI input, started once the window shows, puts what is played
// into the active field through the keyboard strip, and lights the keys held there. F7 in a field
// turns sounding the incoming notes through the synthesizer on and off (off at first: a keyboard
// usually has its own sound). The label left of the strip names the outputs the input is connected to.
#pragma once

#include <vector>

#include <QObject>
#include <QString>

class QLabel;
class KeyboardStrip;
class MidiInput;

class MidiKeys : public QObject {
    Q_OBJECT

public:
    // window is the one whose first showing starts the input; label shows what the input is
    // connected to. Without an input, the strip and the label go on as with no MIDI at all.
    MidiKeys(QWidget* window, KeyboardStrip* strip, QLabel* label, MidiInput* input);

    // A key pressed in a field, as EntryField::keyDown reports it: F7 acts.
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);

    bool SoundsIncoming() const { return soundsIncoming_; }

signals:
    // A caption: which way F7 has turned the sound of incoming notes.
    void status(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Played(const std::vector<int>& sounding, const std::vector<int>& chord);
    void ShowOutputs();

    KeyboardStrip* strip_;
    QLabel* label_;
    MidiInput* input_;
    bool soundsIncoming_ = false;
};
