// The phrases the sound plays: a chord, a run of notes, two chords in turn, as timed notes.
#pragma once

#include <vector>

#include "sound/Pitches.h"

namespace tonvista {

// How a phrase is played: the lengths and the pace, in milliseconds.
inline constexpr int ChordLengthMs = 1500;  // a chord, and the top note that ends a run
inline constexpr int RunStepMs = 180;       // from one note of a run to the next
inline constexpr int NoteVelocity = 96;

struct Note {
    int key;      // MIDI note number
    int startMs;  // from the start of the phrase
    int lengthMs;
};
using Phrase = std::vector<Note>;

// ChordPhrase({48, {60, 64, 67}}) sounds C3, C4, E4 and G4 together for a chord's length.
Phrase ChordPhrase(const RowNotes& notes, int startMs = 0);

// RunPhrase({48, {60, 64, 67}}, true) plays C3, C4, E4, then G4 held: one step apart, upward.
// Without the bass, a scale runs exactly as the bar shows it.
Phrase RunPhrase(const RowNotes& notes, bool withBass);

// The first chord, then the second one chord's length later.
Phrase ProgressionPhrase(const RowNotes& first, const RowNotes& second);

// When the phrase's last note ends.
int PhraseLengthMs(const Phrase& phrase);

}  // namespace tonvista
