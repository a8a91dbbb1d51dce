// The window's sound keys: F5 in a field plays its row as a chord, Shift+F5 as a run of notes, F6
// the two rows in turn, and a click on a chord row plays it as F5 does. What sounds is what the bar
// shows; the sound's own status takes the caption while no sound can be made.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

#include "sound/Pitches.h"

class QWidget;
class Sound;

class RowPlayer : public QObject {
    Q_OBJECT

public:
    // What a field plays: the notes its row sounds as the bar displays it, and whether it asks for a
    // scale (which runs as shown, without the extra bass).
    struct Played {
        tonvista::RowNotes notes;
        bool scale = false;
    };
    using Source = std::function<Played(int field)>;
    using ShowStatus = std::function<void(const QString& text)>;

    // Captions go through showStatus; window is whose caption they replace.
    RowPlayer(QWidget* window, Source source, ShowStatus showStatus);

    // A key pressed in a field, as EntryField::keyDown reports it.
    void KeyDown(int field, int key, Qt::KeyboardModifiers modifiers);

    // A left click on row plays the field's row as a chord.
    void PlayOnClick(QWidget* row, int field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Playing { Chord, Run, Progression };

    void Play(int field, Playing playing);
    void SoundStatus(const QString& text);

    QWidget* window_;
    Source source_;
    ShowStatus showStatus_;
    Sound* sound_;
    std::vector<std::pair<const QObject*, int>> clickRows_;  // a row that plays when clicked, and its field
    QString soundCaption_;                                   // the caption the sound's status shows, while it does
    QString captionBeforeSound_;  // the caption that status replaced, given back when sound works
};
