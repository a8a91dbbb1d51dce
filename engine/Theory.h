// Names for what sounds and the scales that fit it: chord names built from the notes, a vocabulary
// of chord symbols for the chords that fit a scale, and the catalogue's scales read as sets of notes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ScaleCatalogue.h"

namespace tonvista {

// ChordNames(EvaluateChordText(c, "C6").row) == {"C6", "Am7/C"}: names built from the notes, each of
// which evaluates to exactly this row, best first: the name on the bass while it needs no more than
// two written tensions or one omission more than a name over the bass, fewer tensions and omissions
// before more, and among names over the bass the simplest chord above it. Empty for a row that no
// name gives (two or three notes a step apart, or labels that no chord puts where they stand).
std::vector<std::string> ChordNames(std::string_view row);

// OtherNames(c, "Abm/G7") == {"G7(b9,b13)"}: the names of what the entry sounds, best first, without
// the entry itself; the notes that the entry spells keep its spelling ("Gb6" gives "Ebm7/Gb"). Notes
// that are exactly a scale of the catalogue on one of them end with that request ("CscIonian").
std::vector<std::string> OtherNames(const ScaleCatalogue& catalogue, std::string_view entry);

// FittingScales(shipped, "Bb7") == {"BbscMixolydian", "BbscLydianDominant", ...}: a request on the
// entry's root for every scale whose row sounds each note the entry sounds, in catalogue order. The
// root is the chord's: the lower chord's for an upper structure, a note list's best name's, else its
// first note.
std::vector<std::string> FittingScales(const ScaleCatalogue& catalogue, std::string_view entry);

// The scales that fit an entry as F4 steps through them, written out only when asked: Count() of
// them, Request(i) the i-th exactly as FittingScales writes it, Find(request) its place (-1 where
// it is none of them). A press on a catalogue where thousands fit then costs no text per scale.
class FittingScaleList {
public:
    std::size_t Count() const { return scales_.size(); }
    std::string Request(std::size_t i) const;
    std::ptrdiff_t Find(std::string_view request) const;

private:
    friend FittingScaleList FittingScalesListed(const ScaleCatalogue& catalogue, std::string_view entry);
    const ScaleCatalogue* catalogue_ = nullptr;
    std::string rootText_;
    std::vector<std::uint32_t> scales_;  // places in the catalogue's Scales()
};

// FittingScalesListed(shipped, "Bb7").Request(0) == "BbscMixolydian": FittingScales, listed lazily.
FittingScaleList FittingScalesListed(const ScaleCatalogue& catalogue, std::string_view entry);

// FittingChords(shipped, "DscDorian") == {"Dm", "Dsus4", "Domit3", "Dm6", ...}: the vocabulary's chords
// on the entry's root whose notes all sound in the entry, in the vocabulary's order. Meant for a
// scale request: the chords that fit the scale.
std::vector<std::string> FittingChords(const ScaleCatalogue& catalogue, std::string_view entry);

}  // namespace tonvista
