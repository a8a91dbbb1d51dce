#include "ui/MidiKeys.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

#include "sound/MidiInput.h"
#include "ui/EntryField.h"
#include "ui/KeyboardStrip.h"

MidiKeys::MidiKeys(QWidget* window, KeyboardStrip* strip, QLabel* label, MidiInput* input)
    : QObject(window), strip_(strip), label_(label), input_(input)
{
    window->installEventFilter(this);
    connect(input_, &MidiInput::played, this, &MidiKeys::Played);
    connect(input_, &MidiInput::outputsChanged, this, &MidiKeys::ShowOutputs);
    ShowOutputs();
}

// The library is loaded after the window's first frame, so that it costs the start nothing: once the
// window has painted, not when it is shown, which comes before its first paint and would have the
// library load while the first frame is drawn.
bool MidiKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, input_, &MidiInput::Start);
    }
    return false;
}

void MidiKeys::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (VirtualKey(key) != VirtualKey::F7 || (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return;
    soundsIncoming_ = !soundsIncoming_;
    emit status(soundsIncoming_ ? tr("Tonvista - Notes from the MIDI keyboard sound through the synthesizer (F7: off)")
                                : tr("Tonvista - Notes from the MIDI keyboard are not sounded here (F7: on)"));
}

void MidiKeys::Played(const std::vector<int>& sounding, const std::vector<int>& chord)
{
    strip_->ShowPlayed(sounding, chord);
    if (soundsIncoming_ && !chord.empty()) strip_->PlayNotes(chord);
}

void MidiKeys::ShowOutputs()
{
    const QStringList outputs = input_->Outputs();
    const QString text =
        outputs.isEmpty() ? tr("No MIDI input") : tr("MIDI: %1").arg(outputs.join(QStringLiteral(", ")));
    label_->setText(text);
    label_->setToolTip(text);
    label_->setAccessibleName(text);
}
