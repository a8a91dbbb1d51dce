// The theory keys of the entry fields: F2 logs the other names of what a field sounds, F4 and
// Shift+F4 put the next or previous scale that fits it into the other field (or, under a scale, a
// chord that fits the scale), and a field that holds a note list gets the list's name in the caption.
#pragma once

#include <array>

#include <QObject>
#include <QString>

class QLineEdit;
class TForm1;

class TheoryKeys : public QObject {
    Q_OBJECT

public:
    // What the fields hold and the catalogue are read from the window's state when a key or a change
    // asks. fields are the window's entry fields: their texts go into the log and the captions as
    // typed, and a fitting scale or chord goes into the other one.
    TheoryKeys(const TForm1& window, std::array<QLineEdit*, 2> fields, QObject* parent = nullptr);

public slots:
    // Every key pressed in field 0 or 1, with its virtual-key code (ui/EntryField.h); F2, F4 and
    // Shift+F4 act, every other key is left to the window.
    void KeyDown(int field, int key, Qt::KeyboardModifiers modifiers);
    // The window's rowsChanged: a field just evaluated (0 or 1) that holds a note list gets its name
    // in the caption; a slider's change (TForm1::NoField) is nothing to name.
    void RowsChanged(int field);

signals:
    // A caption for the status line; it stops the hints as a scale look-up does.
    void status(const QString& text);
    // A line for the history log.
    void logLine(const QString& line);

private:
    void LogOtherNames(int field);
    void PutNextFitting(int field, int step);

    const TForm1& window_;
    std::array<QLineEdit*, 2> fields_;
};
