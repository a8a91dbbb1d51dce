// Chord names built from the notes: every sounding note is tried as a root, and the intervals above
// it are read as a third, a fifth, a sixth or seventh and tensions, written in the symbols this
// program reads. Behind ChordNames, OtherNames and the command line's --names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/IntervalRow.h"
#include "engine/PitchClassSet.h"
#include "engine/ScaleCatalogue.h"

namespace tonvista::detail {

// The entry's own spelling of a note, by pitch class; empty where it spells none.
using NoteSpellings = std::array<std::string, CellCount>;

// A root that the entry does not spell, spelled as the key with fewer accidentals, major or minor by
// the chord's third: Bb7 rather than A#7, F#m7 rather than Gbm7, C#m rather than Dbm.
std::string RootSpelling(PitchClass pc, bool minor, const NoteSpellings& given);

// The note pc spelled as its degree above the spelled root, the tritone as a raised fourth ("C/F#",
// "Bb7/E"), unless that needs a double accidental or reads as E#, B#, Cb or Fb, which chord symbols
// avoid: then as a major key's root. A note that the entry spells keeps its spelling.
std::string DegreeSpelling(std::string_view root, PitchClass pc, const NoteSpellings& given);

// One chord name in parts, so that it can be spelled the way an entry spells its notes.
struct BuiltName {
    enum class Shape : std::uint8_t { Plain, Slash, Upper };
    Shape shape = Shape::Plain;
    PitchClass root = 0;  // the chord's root; the lower chord's for an upper structure
    PitchClass bass = 0;  // a slash name's bass; the upper triad's root for an upper structure
    bool minor = false;   // the root is spelled as a minor key
    std::string quality;  // "m7(b5)", "7(#9)omit5"; an upper structure's triad, "" or "m"
    int score = 0;        // lower is said first
    int notes = 0;        // how many notes the chord over the bass holds, for the order of slash names
};

// The cells a row sounds, cell k as pitch class k, and the cell its labels are named from: the cell
// of p1, or where p1 would stand in a row whose root is left out. Nothing for the empty row and for
// a row whose labels do not all stand where one reference puts them (catalogue rows, the mode guide).
struct ChordCells {
    PitchClassSet cells;
    PitchClass reference;
};
std::optional<ChordCells> CellsOfRow(std::string_view row);

// Every name that evaluates to exactly these cells named from reference, best first:
// NamesOfCells(C E G A, C) gives C6 and Am7/C.
std::vector<BuiltName> NamesOfCells(PitchClassSet cells, PitchClass reference);

// The name as text: a note that the entry spells keeps its spelling, any other root is spelled as
// the key with fewer accidentals, and a bass or an upper triad as its degree above the root.
std::string SpellName(const BuiltName& name, const NoteSpellings& given);

// The root that a name stands on, spelled as SpellName spells it.
std::string SpellRoot(const BuiltName& name, const NoteSpellings& given);

// NameRow(EvaluateChordText(c, "C6").row, {}) == {"C6", "Am7/C"}.
std::vector<std::string> NameRow(std::string_view row, const NoteSpellings& given);

// The first scale request of the catalogue, in its order, that sounds exactly these cells on one
// of them: "CscIonian" for the seven white keys. Empty when no scale does.
std::string ScaleRequestFor(const ScaleCatalogue& catalogue, PitchClassSet cells, PitchClass reference,
                            const NoteSpellings& given);

}  // namespace tonvista::detail
