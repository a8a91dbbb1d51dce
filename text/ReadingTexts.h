// The caption that says how an entry was read, in the user's language: "Tonvista - Cmaj7 read as
// CM7: C E G B". The window shows it while a field holds the entry, the command line prints it on
// standard error.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/ChordReading.h"

class ReadingTexts {
    Q_DECLARE_TR_FUNCTIONS(ReadingTexts)

public:
    // Caption("C9", ReadChordText("C9")) == "Tonvista - C9 read as C(9): C E G D; the dominant ninth
    // is C7(9)" in English; empty when the reading has nothing to say.
    static QString Caption(const QString& written, const tonvista::ChordReading& reading);

    // Cut(40) == "Tonvista - Only the first 40 characters were kept" in English: a paste too long for
    // a field.
    static QString Cut(int kept);
};
