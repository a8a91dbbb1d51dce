// Notes played on a keyboard, as MIDI note numbers, and the note lists that name them: what the
// keyboard strip and a MIDI keyboard put into an entry field.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tonvista {

// PlayedNoteList({64, 60, 67}) == "C,E,G", PlayedNoteList({52, 60, 67, 70}) == "E,C,G,Bb": the lowest
// key first, as the bass, then each other pitch class upward from it, each once, at its lowest key;
// every note spelled as a chord's root is ("Db", "Eb", "F#", "Ab", "Bb"). A lone note is written
// twice, PlayedNoteList({61}) == "Db,Db", since "Db" alone would be a major chord; no keys give "".
// Numbers outside 0..127 are no keys and are left out.
std::string PlayedNoteList(std::span<const int> keys);

// KeyName(61) == "Db4", KeyName(48) == "C3": a key's note spelled as PlayedNoteList spells it, with
// its octave, middle C being C4; "" for a number outside 0..127.
std::string KeyName(int key);

// StackedKeys("E,C,G", 52) == {52, 60, 67}: the notes of a note list as keys, its first note at
// bassKey's pitch class on or above bassKey and each next one on the nearest key above the one before;
// a note listed again is left out. Empty for a text that is no note list.
std::vector<int> StackedKeys(std::string_view list, int bassKey);

}  // namespace tonvista
