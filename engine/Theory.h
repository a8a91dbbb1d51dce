// Names for what sounds and the scales that fit it: a vocabulary of chord symbols over all twelve
// roots, looked up by the row each of them evaluates to, and the catalogue's scales read as sets of notes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ScaleCatalogue.h"

namespace tonvista {

// ChordNames(EvaluateChordText(c, "C6").row) == {"C6", "Am7/C"}: every name of the vocabulary that
// evaluates to exactly this row, best first: names without a slash before slash names, fewer tensions
// before more, shorter before longer. Empty for a row that no name of the vocabulary gives.
std::vector<std::string> ChordNames(std::string_view row);

// OtherNames(c, "Abm/G7") == {"G7(b9,b13)"}: the names of what the entry sounds, best first, without
// the entry itself; the notes that the entry spells keep its spelling ("Gb6" gives "Ebm7/Gb").
std::vector<std::string> OtherNames(const ScaleCatalogue& catalogue, std::string_view entry);

// FittingScales(shipped, "Bb7") == {"BbscMixolydian", "BbscLydianDominant", ...}: a request on the
// entry's root for every scale whose row sounds each note the entry sounds, in catalogue order. The
// root is the chord's: the lower chord's for an upper structure, a note list's best name's, else its
// first note.
std::vector<std::string> FittingScales(const ScaleCatalogue& catalogue, std::string_view entry);

// FittingChords(shipped, "DscDorian") == {"Dm", "Dsus4", "Domit3", "Dm6", ...}: the vocabulary's chords
// on the entry's root whose notes all sound in the entry, in the vocabulary's order. Meant for a
// scale request: the chords that fit the scale.
std::vector<std::string> FittingChords(const ScaleCatalogue& catalogue, std::string_view entry);

}  // namespace tonvista
