// The sound's pitches: the MIDI notes that a row sounds as the bar displays it. The pitches follow
// the bar.
#pragma once

#include <string_view>
#include <vector>

namespace tonvista {

// A bar that starts at C sounds its first cell at C4. A bar that starts lowNoteSteps semitones lower
// (1: at B, 2: at A#, ... 12: at C again) sounds its first cell that much lower, down to C3.
inline constexpr int FirstCellAtRest = 60;

// LowNoteSteps("B") == 1, LowNoteSteps("C") == 12, LowNoteSteps("0") == LowNoteSteps("") == 0: the
// steps of the low-note slider that the low note stands for, each a semitone lower, for the low note
// as the window holds it ("" and the start's "0" are the bar at rest, "C" a whole octave below it).
int LowNoteSteps(std::string_view lowNote);

struct RowNotes {
    int bass = -1;           // the row's p1 an octave below the bar's first cell; -1 when it has none
    std::vector<int> cells;  // every sounding cell of the displayed stretch, upward
};

// SoundingNotes("p1|  |  |  |M3|  |  |p5|  |  |  |  |", 0, 12) == {48, {60, 64, 67}}: C over C3.
// SoundingNotes(the same row, 1, 14) == {48, {60, 64, 67, 72}}: the bar starts at B3 and reaches
// C5, so the root sounds twice. An empty row, a length of 0 or notes outside 0..127 sound nothing.
RowNotes SoundingNotes(std::string_view row, int lowNoteSteps, int barLength);

}  // namespace tonvista
