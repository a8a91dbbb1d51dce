#include "ui/RowPlayer.h"

#include <QMouseEvent>
#include <QWidget>

#include "sound/Phrase.h"
#include "sound/Sound.h"
#include "ui/EntryField.h"

using namespace tonvista;

RowPlayer::RowPlayer(QWidget* window, Source source, ShowStatus showStatus)
    : QObject(window),
      window_(window),
      source_(std::move(source)),
      showStatus_(std::move(showStatus)),
      sound_(new Sound(this))
{
    sound_->setObjectName(QStringLiteral("Sound"));
    connect(sound_, &Sound::status, this, &RowPlayer::SoundStatus);
}

void RowPlayer::KeyDown(int field, int key, Qt::KeyboardModifiers modifiers)
{
    if (VirtualKey(key) == VirtualKey::F5)
        Play(field, modifiers & Qt::ShiftModifier ? Playing::Run : Playing::Chord);
    else if (VirtualKey(key) == VirtualKey::F6)
        Play(field, Playing::Progression);
}

void RowPlayer::PlayOnClick(QWidget* row, int field)
{
    clickRows_.push_back({row, field});
    row->installEventFilter(this);
}

bool RowPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const auto& [row, field] : clickRows_)
            if (watched == row) Play(field, Playing::Chord);
    }
    return QObject::eventFilter(watched, event);
}

void RowPlayer::Play(int field, Playing playing)
{
    switch (playing) {
        case Playing::Chord: sound_->Play(ChordPhrase(source_(field).notes)); break;
        case Playing::Run: {
            // A scale runs as the bar shows it; a chord's run starts from its bass.
            const Played played = source_(field);
            sound_->Play(RunPhrase(played.notes, !played.scale));
            break;
        }
        case Playing::Progression: sound_->Play(ProgressionPhrase(source_(0).notes, source_(1).notes)); break;
    }
}

// The sound's status takes the caption while no sound can be made; once it can, the caption that it
// replaced comes back, unless something else has been shown meanwhile.
void RowPlayer::SoundStatus(const QString& text)
{
    if (text.isEmpty()) {
        if (!soundCaption_.isEmpty() && window_->windowTitle() == soundCaption_)
            window_->setWindowTitle(captionBeforeSound_);
        soundCaption_.clear();
        return;
    }
    if (soundCaption_.isEmpty() || window_->windowTitle() != soundCaption_)
        captionBeforeSound_ = window_->windowTitle();
    showStatus_(text);
    soundCaption_ = window_->windowTitle();
}
