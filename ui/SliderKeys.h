// The sliders' keys in the entry fields, which no text field uses: PageUp and PageDown move the
// low-note slider (the display starts a semitone higher or lower), Ctrl+PageUp and Ctrl+PageDown the
// bar-length slider (a cell more or fewer). A slider moved by a key reports as one moved by hand.
#pragma once

#include <QObject>

class QSlider;

class SliderKeys : public QObject {
    Q_OBJECT

public:
    SliderKeys(QSlider* barLength, QSlider* lowNote, QObject* parent = nullptr);

public slots:
    // Every key pressed in an entry field, with its virtual-key code (ui/EntryField.h).
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);

private:
    QSlider* barLength_;
    QSlider* lowNote_;
};
