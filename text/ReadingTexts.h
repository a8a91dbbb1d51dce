// The caption that says how an entry was read, in the user's language: "Tonvista - Cmaj7 read as
// CM7: C E G B". The window shows it while a field holds the entry, the command line prints it on
// standard error.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QString>

#include "engine/ChordReading.h"
#include "text/TextPattern.h"

class ReadingTexts {
    Q_DECLARE_TR_FUNCTIONS(ReadingTexts)

public:
    // Caption("C9", ReadChordText("C9")) == "Tonvista - C9 read as C(9): C E G D; the dominant ninth
    // is C7(9)" in English; empty when the reading has nothing to say.
    static QString Caption(const QString& written, const tonvista::ChordReading& reading);

    // Cut(40) == "Tonvista - Only the first 40 characters were kept" in English: a paste too long for
    // a field.
    static QString Cut(int kept);

private:
    friend class ReadingCaptions;
    // The sentences a caption is made of: the reading, then the convention's other reading, if any.
    enum class Sentence { ReadAs, WithSeventh, DominantNinth, DominantEleventh, DominantThirteenth, DiminishedTriad };
    static QString Pattern(Sentence sentence);
    static Sentence ConventionSentence(const tonvista::ChordReading& reading);
};

// ReadingTexts::Caption for each of many entries, worded once in the language installed when it is
// made, and appended in UTF-8.
class ReadingCaptions {
public:
    ReadingCaptions();

    // Appends ReadingTexts::Caption(written, reading).toUtf8(), nothing when the reading says nothing;
    // false, with nothing appended, when a text is not printable ASCII, for the caller to word
    // through Caption().
    bool Append(std::string& out, std::string_view written, const tonvista::ChordReading& reading);
    // Whether the captions hold no control character of their own.
    bool Plain() const;

private:
    std::array<TextPattern, 6> patterns_;
    std::string notes_;  // the notes spaced, and the first sentence: room kept from entry to entry
    std::string text_;
};
