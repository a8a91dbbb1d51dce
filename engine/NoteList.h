// Note lists: entries that name every sounding note, "C,E,G,Bb" or "f#, a, c#, e", the first one the bass.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/IntervalRow.h"
#include "engine/PitchClassSet.h"

namespace tonvista {

// IsNoteList("f#, a, c#, e"): the parts between the commas are each one note spelling in any letter
// case. Not "Ab(9,#11)" (its first part is no note), "C," (an empty part), "C" (no comma) or "C,H".
bool IsNoteList(std::string_view text);

// ListedNotes("f#, a, e3, DB") == {"F#", "A", "E#", "Db"}: each note as a chord symbol spells it;
// empty for a text that is no note list.
std::vector<std::string> ListedNotes(std::string_view text);

// TransposeNoteList("C,E,G,Bb", +1) == "C#,F,G#,B": every note a semitone up (+1) or down (-1),
// spelled with sharps as a moved root is; empty for a text that is no note list.
std::string TransposeNoteList(std::string_view text, int step);

namespace detail {

struct NoteSet {
    PitchClass bass;          // the first note
    PitchClassSet intervals;  // k for a listed note k semitones above the bass; 0 always
};

// A note can only be one or two characters, so the first comma of a list stands at index 1 or 2:
// every other entry is turned away here, before anything is read.
constexpr bool MayBeNoteList(std::string_view text) { return text.size() >= 3 && (text[1] == ',' || text[2] == ','); }

// The notes of a text without spaces, or nothing when it is no note list.
std::optional<NoteSet> ReadNoteList(std::string_view text);

}  // namespace detail
}  // namespace tonvista
