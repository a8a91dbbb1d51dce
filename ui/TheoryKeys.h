// The theory keys of the entry fields: F2 logs the other names of what a field sounds, F4 and
// Shift+F4 put the next or previous scale that fits it into the other field (or, under a scale, a
// chord that fits the scale), and a field that holds a note list gets the list's name in the caption.
#pragma once

#include <array>

#include <QObject>
#include <QString>

#include "engine/ScaleCatalogue.h"

class QLineEdit;

class TheoryKeys : public QObject {
    Q_OBJECT

public:
    // The catalogue is the window's: it may be loaded again later, and is read when a key asks.
    TheoryKeys(const tonvista::ScaleCatalogue& catalogue, std::array<QLineEdit*, 2> fields,
               QObject* parent = nullptr);

public slots:
    // Every key pressed in field 0 or 1, with its virtual-key code (ui/EntryField.h); F2, F4 and
    // Shift+F4 act, every other key is left to the window.
    void KeyDown(int field, int key, Qt::KeyboardModifiers modifiers);
    // After the window has evaluated the field's new text.
    void TextChanged(int field);

signals:
    // A caption for the status line; it stops the hints as a scale look-up does.
    void status(const QString& text);
    // A line for the history log.
    void logLine(const QString& line);

private:
    void LogOtherNames(int field);
    void PutNextFitting(int field, int step);

    const tonvista::ScaleCatalogue& catalogue_;
    std::array<QLineEdit*, 2> fields_;
};
