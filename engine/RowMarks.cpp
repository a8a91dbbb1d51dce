#include "engine/RowMarks.h"

#include "engine/PitchClassSet.h"
#include "engine/Row.h"
#include "engine/Spelling.h"

namespace tonvista {
namespace {

using detail::kLetters;
using detail::kLettersAbove;
using detail::LetterAbove;
using detail::LetterOf;
using detail::SpellOnLetter;
using enum detail::Interval;

// A scale's note a semitone above a chord tone is the avoid note, a minor ninth over that tone. A
// scale note that the chord sounds itself is a common tone even when it also lies a semitone above
// another chord tone: the chord has chosen that rub.
void MarkAgainst(PitchMarks& marks, PitchClassSet own, PitchClassSet other, bool scaleAgainstChord)
{
    const PitchClassSet clashes = scaleAgainstChord ? other.Rotated(1) : PitchClassSet();
    for (int pc = 0; pc < CellCount; ++pc) {
        if (!own.Contains(pc)) continue;
        if (other.Contains(pc))
            marks[pc] = CellMark::Common;
        else if (clashes.Contains(pc))
            marks[pc] = CellMark::Clash;
    }
}

// How many letters above the reference a note lies, by its semitones above it, where what else
// sounds decides: three semitones beside a major third are the sharp ninth; six are a sharp fourth
// beside a perfect fifth and a flat fifth in its place; eight are a flat sixth beside either fifth
// and a sharp fifth when no fifth sounds, as in an augmented chord.
int LettersAbove(int semitones, PitchClassSet above)
{
    switch (semitones) {
        case m3: return above.Contains(M3) ? 1 : 2;
        case tt: return above.Contains(p5) ? 3 : 4;
        case m6: return above.Contains(p5) || above.Contains(tt) ? 5 : 4;
        default: return kLettersAbove[semitones];
    }
}

}  // namespace

RowMarks MarkRows(MarkedEntry first, MarkedEntry second)
{
    RowMarks marks;
    for (PitchMarks& row : marks) row.fill(CellMark::Plain);
    const PitchClassSet a = PitchClassSet::OfRow(first.row);
    const PitchClassSet b = PitchClassSet::OfRow(second.row);

    for (int pc = 0; pc < CellCount; ++pc) {
        const bool inA = a.Contains(pc);
        const bool inB = b.Contains(pc);
        marks[0][pc] = inA && inB ? CellMark::Both : inA ? CellMark::First : inB ? CellMark::Second : CellMark::Plain;
    }
    // Against an empty or blank row nothing is shared and nothing clashes.
    if (a.IsEmpty() || b.IsEmpty()) return marks;
    MarkAgainst(marks[1], a, b, first.scale && !second.scale);
    MarkAgainst(marks[2], b, a, second.scale && !first.scale);
    return marks;
}

std::vector<CellMark> WindowMarks(const PitchMarks& marks, std::string_view lowNote, int length)
{
    std::vector<CellMark> out;
    if (length <= 0) return out;
    const int start = NoteIndex(lowNote);
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) out.push_back(marks[Wrap(start + i)]);
    return out;
}

std::array<std::string, CellCount> SpellNotes(std::string_view row, std::string_view reference, std::string_view bass)
{
    reference = detail::LeadingNote(reference);
    bass = detail::LeadingNote(bass);
    std::array<std::string, CellCount> names;
    for (int pc = 0; pc < CellCount; ++pc) names[pc] = detail::kNames[pc].chart;

    const int letter = LetterOf(reference);
    if (letter >= 0) {
        const PitchClass root = NoteIndex(reference);
        const PitchClassSet above = PitchClassSet::OfRow(row).Rotated(-root);
        for (int pc = 0; pc < CellCount; ++pc) {
            const int semitones = Wrap(pc - root);
            std::string name = SpellOnLetter(LetterAbove(letter, LettersAbove(semitones, above)), pc);
            if (!name.empty()) names[pc] = std::move(name);
        }
    }
    if (const int bassLetter = LetterOf(bass); bassLetter >= 0) {
        const PitchClass pc = NoteIndex(bass);
        if (std::string name = SpellOnLetter(kLetters[bassLetter], pc); !name.empty()) names[pc] = std::move(name);
    }
    return names;
}

std::vector<std::string> MarkedNotes(const PitchMarks& marks, CellMark mark,
                                     const std::array<std::string, CellCount>& names, PitchClass from)
{
    std::vector<std::string> out;
    for (int i = 0; i < CellCount; ++i) {
        const PitchClass pc = Wrap(Wrap(from) + i);
        if (marks[pc] == mark) out.push_back(names[pc]);
    }
    return out;
}

bool Sounds(std::string_view row) { return !PitchClassSet::OfRow(row).IsEmpty(); }

}  // namespace tonvista
