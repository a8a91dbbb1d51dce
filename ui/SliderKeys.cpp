#include "ui/SliderKeys.h"

#include <QSlider>

#include "ui/EntryField.h"

SliderKeys::SliderKeys(QSlider* barLength, QSlider* lowNote, QObject* parent)
    : QObject(parent), barLength_(barLength), lowNote_(lowNote)
{
}

// The low-note slider's steps to the right start the display lower, so PageDown steps right.
void SliderKeys::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const VirtualKey pressed = VirtualKey(key);
    if (pressed != VirtualKey::PageUp && pressed != VirtualKey::PageDown) return;
    const bool up = pressed == VirtualKey::PageUp;
    if (modifiers & Qt::ControlModifier)
        barLength_->setValue(barLength_->value() + (up ? 1 : -1));
    else
        lowNote_->setValue(lowNote_->value() + (up ? -1 : 1));
}
