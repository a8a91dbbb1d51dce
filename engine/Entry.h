// An entry text taken apart once: its root, its quality, its bass and the chord under it, or the
// notes of a note list.
#pragma once

#include <string_view>

namespace tonvista {

// Every part is a view into the text that was split, empty where the entry has no such part.
struct Entry {
    std::string_view root;     // "Ab": a letter, with its "b" or "#" when one follows
    std::string_view quality;  // "m": what the chord parser reads, or a scale's key such as "scDorian"
    std::string_view bass;     // "G": the note after the "/"
    std::string_view lower;    // "G7": more than a note after the "/", a chord of its own under this one
    bool scale = false;        // the quality begins with "sc" in any letter case
    bool modeGuide = false;    // the whole suffix is a bare "sc": where the church modes lie
    std::string_view notes;    // "C,E,G,Bb": a note list, whose first note is also the root
};

// SplitEntry("Abm/G7") == {"Ab", "m", "G", "G7"}; SplitEntry("EscDorian/Bb") == {"E", "scDorian",
// "Bb", "", scale}; SplitEntry("f#,a,c#") == {.root = "f#", .notes = "f#,a,c#"}. The text comes
// without spaces.
Entry SplitEntry(std::string_view text);

// SplitChord("E,G") == {"E", ",G"}: SplitEntry without note lists, for the chord under an upper
// structure, where a comma is no list ("C/E,G" is no note list and keeps its chord reading).
Entry SplitChord(std::string_view text);

// SplitSuffix("C", "onE") == {"C", "", "E"}: the same for a root that is already split off.
Entry SplitSuffix(std::string_view root, std::string_view suffix);

// StartsWithNoteLetter("dm7"), but not "H7", " C" or "": only a text that begins with A to G, in
// either case, is evaluated; every other one gets the first-character error.
bool StartsWithNoteLetter(std::string_view text);

}  // namespace tonvista
