/*
 * Turns a row's keys into timed notes: Upward fixes their order, the phrase functions give each a
 * start and a length.
 */
#include "sound/Phrase.h"

#include <algorithm>

namespace tonvista {
namespace {

void AddNote(Phrase& phrase, int key, int startMs, int lengthMs) { phrase.push_back({key, startMs, lengthMs}); }

// A negative bass means there is none. Nothing is sorted: the cells must already ascend.
std::vector<int> Upward(const RowNotes& notes, bool withBass)
{
    std::vector<int> keys;
    if (withBass && notes.bass >= 0) keys.push_back(notes.bass);
    keys.insert(keys.end(), notes.cells.begin(), notes.cells.end());
    return keys;
}

}  // namespace

Phrase ChordPhrase(const RowNotes& notes, int startMs)
{
    Phrase phrase;
    for (int key : Upward(notes, true)) AddNote(phrase, key, startMs, ChordLengthMs);
    return phrase;
}

Phrase RunPhrase(const RowNotes& notes, bool withBass)
{
    const std::vector<int> keys = Upward(notes, withBass);
    Phrase phrase;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys 48, 60, 64, 67 start at 0, 180, 360 and 540 ms; the last lasts 1500, ending at
        // 2040.
        const bool top = i + 1 == keys.size();
        AddNote(phrase, keys[i], int(i) * RunStepMs, top ? ChordLengthMs : RunStepMs);
    }
    return phrase;
}

Phrase ProgressionPhrase(const RowNotes& first, const RowNotes& second)
{
    Phrase phrase = ChordPhrase(first);
    const Phrase next = ChordPhrase(second, ChordLengthMs);
    phrase.insert(phrase.end(), next.begin(), next.end());
    return phrase;
}

int PhraseLengthMs(const Phrase& phrase)
{
    // Taking the maximum makes the notes' order irrelevant; an empty phrase gives 0.
    int end = 0;
    for (const Note& note : phrase) end = std::max(end, note.startMs + note.lengthMs);
    return end;
}

}  // namespace tonvista
