// How an entry was read, for the caption that says so: the form the parser read it in and its
// notes, whenever that is not the entry as written or one of this program's two conventions applies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tonvista {

struct ChordReading {
    // Which convention of this program the reading follows, if any.
    enum class Convention {
        None,
        LoneTension,  // a lone 9, 11 or 13 adds that tension without a seventh: "C9" is C(9)
        BareDim,      // "dim" is the diminished seventh chord
    };

    bool said = false;               // whether there is anything to say; the rest is empty when not
    std::string readAs;              // "CM7": the entry as the parser read it
    std::vector<std::string> notes;  // {"C", "E", "G", "B"}: the bass first, then root, third, fifth...
    Convention convention = Convention::None;
    int tension = 0;           // 9, 11 or 13 for a lone tension
    bool dominant = false;     // the lone tension stands right after the root: "C9", not "Cm9"
    std::string otherReading;  // "C7(9)" for a lone tension, "Cm(b5)" (the triad) for "dim"
};

// ReadChordText("Cmaj7") == {said, "CM7", {"C", "E", "G", "B"}}; ReadChordText("C9") == {said,
// "C(9)", {"C", "E", "G", "D"}, LoneTension, 9, dominant, "C7(9)"}; ReadChordText("Dm7").said is
// false, as for scales, note lists and texts that are no entry.
ChordReading ReadChordText(std::string_view text);

struct Entry;

namespace detail {

// MayBeRead("Dm7", "Dm7", SplitEntry("Dm7"), {}) is false, as ReadChordText("Dm7").said is: whether
// ReadChordText may say anything, for the evaluation that has taken the text apart already. entry is
// the text as SplitEntry took it, parts its parts and lower those of the chord under it, if any.
// False only where ReadChordText(text).said is false; where it is true, ReadChordText tells.
bool MayBeRead(std::string_view text, std::string_view entry, const Entry& parts, const Entry& lower);

}  // namespace detail

}  // namespace tonvista
