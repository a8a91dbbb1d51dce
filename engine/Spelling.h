// Reading a note spelling ("C", "f#", "Bb") as a pitch class: NoteIndex, inline for the evaluation,
// which reads a root and a bass on every keystroke.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/IntervalRow.h"
#include "engine/Text.h"

namespace tonvista::detail {

struct Letter {
    char letter;
    PitchClass natural, sharp, flat;
};

// The 21 spellings that read as a note: each letter alone, with "#" and with "b". Everything else,
// "H", "C##" or "C7", reads as C.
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

// The same spellings by letter, A to G, so that reading a note takes no search.
inline constexpr auto kSpellingsByLetter = [] {
    std::array<Letter, std::size(kSpellings)> byLetter{};
    for (const Letter& spelling : kSpellings) byLetter[spelling.letter - 'A'] = spelling;
    return byLetter;
}();

constexpr PitchClass PitchClassOf(std::string_view spelling) {
    if (spelling.empty() || spelling.size() > 2) return 0;
    const int letter = UpperAscii(spelling[0]) - 'A';
    if (letter < 0 || letter >= static_cast<int>(kSpellingsByLetter.size())) return 0;
    const Letter& note = kSpellingsByLetter[letter];
    if (spelling.size() == 1) return note.natural;
    // The second character is the accidental; "B" and "3" are what a quick typist means by "b" and "#".
    switch (UpperAscii(spelling[1])) {
        case '#': case '3': return note.sharp;
        case 'B': return note.flat;
        default: return 0;
    }
}

// The note letters from C upward.
inline constexpr std::string_view kLetters = "CDEFGAB";

// SpellOnLetter('D', 1) == "Db", SpellOnLetter('B', 0) == "B#": the letter with the one accidental, or
// none, that makes pc; "" where that would take two.
inline std::string SpellOnLetter(char letter, PitchClass pc) {
    const int offset = ((pc - kSpellingsByLetter[letter - 'A'].natural) % 12 + 12) % 12;
    if (offset == 0) return std::string(1, letter);
    if (offset == 1) return std::string{letter, '#'};
    if (offset == 11) return std::string{letter, 'b'};
    return {};
}

// Only "b" and "#" are accidentals where a note is split off a text: "BB7" is B with "B7".
constexpr bool IsAccidental(char c) { return c == 'b' || c == '#'; }

// The note a text begins with: one letter, or a letter and its accidental; empty for an empty text.
// LeadingNote("Bb7") == "Bb", LeadingNote("BB7") == "B".
constexpr std::string_view LeadingNote(std::string_view text) {
    return text.substr(0, IsAccidental(At(text, 1)) ? 2 : std::min<std::size_t>(text.size(), 1));
}

static_assert(PitchClassOf("cb") == 11 && PitchClassOf("e3") == 5 && PitchClassOf("H") == 0);

}  // namespace tonvista::detail
