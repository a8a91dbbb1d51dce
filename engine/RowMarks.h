// What the display singles out: the notes the two entry rows share, the notes of a scale that rub
// against the chord in the other row, and on the note-name row which entry rows sound each note.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/IntervalRow.h"

namespace tonvista {

// One character each, so that a row of marks reads like the row it marks: "c.c..c...c..".
enum class CellMark : char {
    Plain = '.',   // looks as it always did
    Common = 'c',  // an entry row's note that sounds in the other entry row too
    Clash = 'x',   // a scale's note a semitone above a note of the chord in the other row
    First = '1',   // the note-name row: the note sounds in the first entry row only,
    Second = '2',  //   in the second only,
    Both = 'b',    //   or in both
};

using PitchMarks = std::array<CellMark, CellCount>;  // by pitch class, C = 0
using RowMarks = std::array<PitchMarks, 3>;          // indexed as the rows: note names, first, second

struct MarkedEntry {
    std::string_view row;  // absolute, as evaluated; empty when there is no row
    bool scale = false;    // the entry asks for a scale
};

// MarkRows({Dm7, false}, {G7, false})[1] == "..c..c......" (D and F), [2] marks the same two notes and
// [0] == "1.b..b.2.1.2": both rows sound D and F, only G7 sounds G and B, only Dm7 sounds C and A.
RowMarks MarkRows(MarkedEntry first, MarkedEntry second);

// WindowMarks(marks, "A", 5) are the marks of A, A#, B, C and C#: they wrap past B as WindowRow does.
std::vector<CellMark> WindowMarks(const PitchMarks& marks, std::string_view lowNote, int length);

// The name of every pitch class as a musician spells it in this row, counted from reference, the
// note its harmony stands on: SpellNotes(Dm7b5, "D", "")[8] == "Ab" (a flat fifth), [5] == "F" (a
// minor third). The bass keeps the spelling it was typed in. A note that would need a
// double accidental, and every note when reference is no note, is spelled as chord charts do.
std::array<std::string, CellCount> SpellNotes(std::string_view row, std::string_view reference, std::string_view bass);

// The names of the pitch classes that carry mark, upward from the pitch class from: for Dm against
// F, MarkedNotes(MarkRows(...)[1], CellMark::Common, names, 2) == {"F", "A"}, and from 7 {"A", "F"}.
std::vector<std::string> MarkedNotes(const PitchMarks& marks, CellMark mark,
                                     const std::array<std::string, CellCount>& names, PitchClass from);

// Whether a row has any sounding cell: an empty or blank row has none.
bool Sounds(std::string_view row);

}  // namespace tonvista
