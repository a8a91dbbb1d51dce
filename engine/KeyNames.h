// The names the note-name row gives the black keys that the entry rows sound: the note as the entry
// that sounds it spells it, "Bb" for Bb7 and "A#" for F#, where the row itself shows a blank cell.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Entry.h"
#include "engine/IntervalRow.h"

namespace tonvista {

// What a field sounds, and the entry it was read from.
struct SpelledEntry {
    std::string_view row;  // absolute, as evaluated; empty or blank when there is no row
    Entry entry;           // SplitEntry of the field's text
};

// The spelled name of every black key (C#, D#, F#, G#, A#, by pitch class) that entry's row sounds, and
// "" for every other pitch class. The root and the bass keep the spelling they were typed in, the
// notes of a note list each theirs; the rest are spelled from the note the harmony stands on (the
// root, or the root of the chord under an upper structure), as SpellNotes does. Every name has two
// characters, the width of a cell's label: KeyNamesOf({row of "Bb7", SplitEntry("Bb7")})[10] == "Bb"
// and [8] == "Ab"; for "F#", [6] == "F#", [10] == "A#" and [1] == "C#".
std::array<std::string, CellCount> KeyNamesOf(const SpelledEntry& field);

// KeyNamesOf for the two fields, by displayed cell as WindowMarks cuts the marks: length cells from
// lowNote up, wrapping past B. A black key that both fields sound shows the first field's spelling,
// as the row's description names a note that both chords share. BlackKeyNames({Bb7}, {F#}, "A", 3)
// == {"", "Bb", ""}: A, then A# in Bb7's spelling, then B.
std::vector<std::string> BlackKeyNames(const SpelledEntry& first, const SpelledEntry& second, std::string_view lowNote,
                                       int length);

}  // namespace tonvista
