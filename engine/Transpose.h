// Moving a whole entry by semitones: its root, its bass and the chord under an upper structure, each
// note spelled as the key of the new root is written.
#pragma once

#include <string>
#include <string_view>

namespace tonvista {

// KeyNoteName(1, 1) == "Db", KeyNoteName(6, 9) == "F#": pc as the major key on keyRoot writes it,
// with flats in the keys of F, Bb, Eb, Ab, Db and Gb (keyRoot 5, 10, 3, 8, 1, 6) and sharps in every
// other; pc and keyRoot wrap to 0..11.
std::string KeyNoteName(int pc, int keyRoot);

// TransposeEntry("D/F#", +1) == "Eb/G", TransposeEntry("Abm/G7", +1) == "Am/G#7": the root, the bass
// and the chord under the slash move by step semitones, and the rest stays as typed; a note list
// moves every note ("C,E,G" +1 == "Db,F,Ab"). Spaces go, as Up and Down drop them; a root that is no
// note reads as C, as it does for Up and Down. A step of 0 returns the text untouched.
std::string TransposeEntry(std::string_view text, int step);

}  // namespace tonvista
