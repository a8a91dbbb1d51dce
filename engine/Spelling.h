// Note spellings: reading one as a pitch class (PitchClassOf, inline for the evaluation, which reads
// a root and a bass on every keystroke), the names of the twelve pitch classes, and spelling a pitch
// class on the letter its degree asks for.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/IntervalRow.h"
#include "engine/PitchClassSet.h"
#include "engine/detail/Text.h"

namespace tonvista::detail {

// AccidentalOf('3') == '#', AccidentalOf('B') == 'b': the accidental that a character right after a
// note letter stands for, '\0' for any other. "3" and "B" are what a quick typist means by "#" and
// "b": the same keys with the shift key missed or held.
constexpr char AccidentalOf(char c)
{
    switch (c) {
        case '#':
        case '3': return '#';
        case 'b':
        case 'B': return 'b';
        default: return '\0';
    }
}

struct Letter {
    char letter;
    PitchClass natural, sharp, flat;
};

// The 21 spellings that read as a note: each letter alone, with "#" and with "b". Everything else,
// "H", "C##" or "C7", reads as C.
// clang-format off
inline constexpr Letter kSpellings[] = {
    // letter  natural  sharp  flat
    {'C',       0,       1,    11},   // "Cb" is B
    {'D',       2,       3,     1},
    {'E',       4,       5,     3},   // "E#" is F
    {'F',       5,       6,     4},   // "Fb" is E
    {'G',       7,       8,     6},
    {'A',       9,      10,     8},
    {'B',      11,       0,    10},   // "B#" is C
};
// clang-format on

// The same spellings by letter, A to G, so that reading a note takes no search.
inline constexpr auto kSpellingsByLetter = [] {
    std::array<Letter, std::size(kSpellings)> byLetter{};
    for (const Letter& spelling : kSpellings) byLetter[spelling.letter - 'A'] = spelling;
    return byLetter;
}();

constexpr PitchClass PitchClassOf(std::string_view spelling)
{
    if (spelling.empty() || spelling.size() > 2) return 0;
    const int letter = UpperAscii(spelling[0]) - 'A';
    if (letter < 0 || letter >= static_cast<int>(kSpellingsByLetter.size())) return 0;
    const Letter& note = kSpellingsByLetter[letter];
    if (spelling.size() == 1) return note.natural;
    switch (AccidentalOf(spelling[1])) {
        case '#': return note.sharp;
        case 'b': return note.flat;
        default: return 0;
    }
}

struct PitchClassNames {
    std::string_view sharp, chart, minor;
};

// The names of the twelve pitch classes where no letter is asked for: with sharps, as a moved root is
// spelled ("C#"); as chord charts write them, the major key with fewer accidentals ("Db"), which is
// also how a chord's root is spelled when the entry does not spell it; and as the root of a minor
// chord, the minor key with fewer accidentals ("C#m", "Ebm"). At six accidentals each, major takes
// the sharps (F#) and minor the flats (Ebm).
// clang-format off
inline constexpr PitchClassNames kNames[CellCount] = {
    // sharp  chart  minor        pitch class
    {"C",     "C",   "C"},     // 0
    {"C#",    "Db",  "C#"},    // 1
    {"D",     "D",   "D"},     // 2
    {"D#",    "Eb",  "Eb"},    // 3
    {"E",     "E",   "E"},     // 4
    {"F",     "F",   "F"},     // 5
    {"F#",    "F#",  "F#"},    // 6
    {"G",     "G",   "G"},     // 7
    {"G#",    "Ab",  "G#"},    // 8
    {"A",     "A",   "A"},     // 9
    {"A#",    "Bb",  "Bb"},    // 10
    {"B",     "B",   "B"},     // 11
};
// clang-format on

// The note letters from C upward.
inline constexpr std::string_view kLetters = "CDEFGAB";

// LetterOf("f#") == 3, the place of F in kLetters; -1 for a text that begins with no note letter.
constexpr int LetterOf(std::string_view note)
{
    const std::size_t at = kLetters.find(UpperAscii(At(note, 0)));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// LetterAbove(3, 2) == 'A': the letter so many steps above kLetters[letter], wrapping past B.
constexpr char LetterAbove(int letter, int steps) { return kLetters[(letter + steps) % kLetters.size()]; }

// How many letters above a note each interval lies, by its semitones: a second on the next letter, a
// third two letters on, and so on, as the interval labels name them. The tritone is a raised fourth,
// as a bass or an upper triad's root spells it ("C/F#", "Bb7/E"); the note-name row spells it as a
// flat fifth where no perfect fifth sounds, and reads its thirds and sixths against the chord too.
// semitones above                               0  1  2  3  4  5  6  7  8  9  10 11
inline constexpr int kLettersAbove[CellCount] = {0, 1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6};

// SpellOnLetter('D', 1) == "Db", SpellOnLetter('B', 0) == "B#": the letter with the one accidental, or
// none, that makes pc; "" where that would take two.
inline std::string SpellOnLetter(char letter, PitchClass pc)
{
    const int offset = Wrap(pc - kSpellingsByLetter[letter - 'A'].natural);
    if (offset == 0) return std::string(1, letter);
    if (offset == 1) return std::string{letter, '#'};
    if (offset == 11) return std::string{letter, 'b'};
    return {};
}

// Only "b" and "#" are accidentals where a note is split off a text: "BB7" is B with "B7".
constexpr bool IsAccidental(char c) { return c == 'b' || c == '#'; }

// The note a text begins with: one letter, or a letter and its accidental; empty for an empty text.
// LeadingNote("Bb7") == "Bb", LeadingNote("BB7") == "B".
constexpr std::string_view LeadingNote(std::string_view text)
{
    return text.substr(0, IsAccidental(At(text, 1)) ? 2 : std::min<std::size_t>(text.size(), 1));
}

static_assert(PitchClassOf("cb") == 11 && PitchClassOf("e3") == 5 && PitchClassOf("H") == 0);
static_assert(LetterOf("b") == 6 && LetterOf("H") == -1 && LetterOf("") == -1 && LetterAbove(6, 1) == 'C');

}  // namespace tonvista::detail
