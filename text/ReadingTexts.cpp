/*
 * Words the caption that tells how an entry was read, by two routes that share the same sentence
 * patterns. ReadingTexts builds it as a QString; ReadingCaptions prepares the patterns once and
 * appends bytes to a std::string. Append returns false for text outside printable ASCII, and the
 * caption then has to come from ReadingTexts::Caption.
 */
#include "text/ReadingTexts.h"

#include <algorithm>

#include <QStringList>

using tonvista::ChordReading;

// The sentences nest: %1 of each one after ReadAs takes the whole ReadAs text, so a translation
// can place it freely.
QString ReadingTexts::Pattern(Sentence sentence)
{
    switch (sentence) {
        case Sentence::ReadAs: return tr("Tonvista - %1 read as %2: %3");
        case Sentence::WithSeventh: return tr("%1; with its seventh: %2");
        case Sentence::DominantNinth: return tr("%1; the dominant ninth is %2");
        case Sentence::DominantEleventh: return tr("%1; the dominant eleventh is %2");
        case Sentence::DominantThirteenth: return tr("%1; the dominant thirteenth is %2");
        case Sentence::DiminishedTriad: return tr("%1; the diminished triad is %2");
    }
    return {};
}

// Tension counts only for a dominant reading, and any value other than 9 or 11 gives the
// thirteenth.
ReadingTexts::Sentence ReadingTexts::ConventionSentence(const ChordReading& reading)
{
    if (!reading.dominant) return Sentence::WithSeventh;
    if (reading.tension == 9) return Sentence::DominantNinth;
    if (reading.tension == 11) return Sentence::DominantEleventh;
    return Sentence::DominantThirteenth;
}

// With written " C(9) ", readAs "Cadd9", notes C E G D, a dominant LoneTension of 9 and
// otherReading "C9", the English text is "Tonvista - C(9) read as Cadd9: C E G D; the dominant
// ninth is C9".
QString ReadingTexts::Caption(const QString& written, const ChordReading& reading)
{
    if (!reading.said) return {};
    QStringList notes;
    for (const std::string& note : reading.notes) notes.append(QString::fromStdString(note));
    QString text = Pattern(Sentence::ReadAs)
                       .arg(written.trimmed(), QString::fromStdString(reading.readAs),
                            notes.join(u' '));  // spaced in either language, as chord tones are written
    const QString other = QString::fromStdString(reading.otherReading);
    switch (reading.convention) {
        case ChordReading::Convention::LoneTension: return Pattern(ConventionSentence(reading)).arg(text, other);
        case ChordReading::Convention::BareDim: return Pattern(Sentence::DiminishedTriad).arg(text, other);
        case ChordReading::Convention::None: break;
    }
    return text;
}

ReadingCaptions::ReadingCaptions()
{
    using Sentence = ReadingTexts::Sentence;
    // Each pattern is stored at its enumerator's value, where Append looks it up, so a new
    // Sentence must be listed here too. The texts are translated now; a language installed later
    // needs a new object.
    for (const Sentence sentence :
         {Sentence::ReadAs, Sentence::WithSeventh, Sentence::DominantNinth, Sentence::DominantEleventh,
          Sentence::DominantThirteenth, Sentence::DiminishedTriad})
        patterns_[std::size_t(sentence)] =
            TextPattern(ReadingTexts::Pattern(sentence), sentence == Sentence::ReadAs ? 3 : 2);
}

// One pattern that is not plain is enough for false, since a reading may need any of them.
bool ReadingCaptions::Plain() const
{
    return std::all_of(patterns_.begin(), patterns_.end(), [](const TextPattern& p) { return p.Plain(); });
}

bool ReadingCaptions::Append(std::string& out, std::string_view written, const ChordReading& reading)
{
    // True with nothing appended: there is no caption to show.
    if (!reading.said) return true;
    // Texts of other characters are left to QString, whose trimming and conversion they would need.
    const bool ascii = IsPrintableAscii(written) && IsPrintableAscii(reading.readAs) &&
                       IsPrintableAscii(reading.otherReading) &&
                       std::all_of(reading.notes.begin(), reading.notes.end(),
                                   [](const std::string& note) { return IsPrintableAscii(note); });
    // Tested before the first append, so out is unchanged when this fails.
    if (!ascii) return false;
    // For "  C7 " first is 2 and the last non-space is 3, which leaves "C7". A text of spaces
    // alone becomes empty, as substr would throw on npos.
    const std::size_t first = written.find_first_not_of(' ');
    written = first == std::string_view::npos ? std::string_view()
                                              : written.substr(first, written.find_last_not_of(' ') - first + 1);
    // The buffers are members, reused from call to call, so calls on one object must not overlap.
    notes_.clear();
    for (std::size_t i = 0; i < reading.notes.size(); ++i) {
        if (i > 0) notes_ += ' ';
        notes_ += reading.notes[i];
    }
    using Sentence = ReadingTexts::Sentence;
    const TextPattern& readAs = patterns_[std::size_t(Sentence::ReadAs)];
    if (reading.convention == ChordReading::Convention::None) {
        readAs.Append(out, {written, reading.readAs, notes_});
        return true;
    }
    // The first sentence is an argument of the second, so it is built aside instead of in out,
    // which may already hold other text.
    text_.clear();
    readAs.Append(text_, {written, reading.readAs, notes_});
    const Sentence sentence = reading.convention == ChordReading::Convention::BareDim
                                  ? Sentence::DiminishedTriad
                                  : ReadingTexts::ConventionSentence(reading);
    patterns_[std::size_t(sentence)].Append(out, {text_, reading.otherReading});
    return true;
}

QString ReadingTexts::Cut(int kept) { return tr("Tonvista - Only the first %1 characters were kept").arg(kept); }
