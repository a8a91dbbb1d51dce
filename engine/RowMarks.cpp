#include "engine/RowMarks.h"

#include "engine/Row.h"
#include "engine/Spelling.h"
#include "engine/Text.h"

namespace tonvista {
namespace {

using detail::kLetters;
using detail::SpellOnLetter;
using detail::UpperAscii;

constexpr unsigned AllNotes = (1u << CellCount) - 1;

// The pitch classes of a row's sounding cells, bit k for cell k.
unsigned PitchClassesOf(std::string_view row) { return detail::Row(row).SoundingCells(); }

// Every note a semitone above one of notes.
constexpr unsigned SemitoneAbove(unsigned notes) {
    return ((notes << 1) | (notes >> (CellCount - 1))) & AllNotes;
}

// A scale's note a semitone above a chord tone is the avoid note, a minor ninth over that tone. A
// scale note that the chord sounds itself is a common tone even when it also lies a semitone above
// another chord tone: the chord has chosen that rub.
void MarkAgainst(PitchMarks& marks, unsigned own, unsigned other, bool scaleAgainstChord) {
    const unsigned clashes = scaleAgainstChord ? SemitoneAbove(other) : 0;
    for (int pc = 0; pc < CellCount; ++pc) {
        const unsigned note = 1u << pc;
        if ((own & note) == 0) continue;
        if (other & note)
            marks[pc] = CellMark::Common;
        else if (clashes & note)
            marks[pc] = CellMark::Clash;
    }
}

constexpr std::string_view kChartNames[CellCount] = {
    "C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B",
};

// How many letters above the reference a note lies, by its semitones above it: a second, a third,
// and so on, as the interval labels name them. Three semitones beside a major third are the sharp
// ninth; six are a sharp fourth beside a perfect fifth and a flat fifth in its place; eight are a
// flat sixth beside either fifth and a sharp fifth when no fifth sounds, as in an augmented chord.
int LettersAbove(int semitones, unsigned above) {
    constexpr int kLettersAbove[CellCount] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
    const bool majorThird = above & (1u << 4);
    const bool flatFifth = above & (1u << 6);
    const bool fifth = above & (1u << 7);
    switch (semitones) {
        case 3: return majorThird ? 1 : 2;
        case 6: return fifth ? 3 : 4;
        case 8: return fifth || flatFifth ? 5 : 4;
        default: return kLettersAbove[semitones];
    }
}

// The index of a note's letter in kLetters, or -1 when the text does not begin with one.
int LetterOf(std::string_view note) {
    if (note.empty()) return -1;
    const auto at = kLetters.find(UpperAscii(note[0]));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

RowMarks MarkRows(MarkedEntry first, MarkedEntry second) {
    RowMarks marks;
    for (PitchMarks& row : marks) row.fill(CellMark::Plain);
    const unsigned a = PitchClassesOf(first.row);
    const unsigned b = PitchClassesOf(second.row);

    for (int pc = 0; pc < CellCount; ++pc) {
        const bool inA = a & (1u << pc);
        const bool inB = b & (1u << pc);
        marks[0][pc] = inA && inB ? CellMark::Both
                     : inA        ? CellMark::First
                     : inB        ? CellMark::Second
                                  : CellMark::Plain;
    }
    // Against an empty or blank row nothing is shared and nothing clashes.
    if (a == 0 || b == 0) return marks;
    MarkAgainst(marks[1], a, b, first.scale && !second.scale);
    MarkAgainst(marks[2], b, a, second.scale && !first.scale);
    return marks;
}

std::vector<CellMark> WindowMarks(const PitchMarks& marks, std::string_view lowNote, int length) {
    std::vector<CellMark> out;
    if (length <= 0) return out;
    const int start = NoteIndex(lowNote);
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) out.push_back(marks[(start + i) % CellCount]);
    return out;
}

std::array<std::string, CellCount> SpellNotes(std::string_view row, std::string_view reference,
                                              std::string_view bass) {
    reference = detail::LeadingNote(reference);
    bass = detail::LeadingNote(bass);
    std::array<std::string, CellCount> names;
    for (int pc = 0; pc < CellCount; ++pc) names[pc] = kChartNames[pc];

    const int letter = LetterOf(reference);
    if (letter >= 0) {
        const PitchClass root = NoteIndex(reference);
        const unsigned notes = PitchClassesOf(row);
        const unsigned above = ((notes >> root) | (notes << (CellCount - root))) & AllNotes;
        for (int pc = 0; pc < CellCount; ++pc) {
            const int semitones = (pc - root + CellCount) % CellCount;
            std::string name = SpellOnLetter(kLetters[(letter + LettersAbove(semitones, above)) % 7], pc);
            if (!name.empty()) names[pc] = std::move(name);
        }
    }
    if (const int bassLetter = LetterOf(bass); bassLetter >= 0) {
        const PitchClass pc = NoteIndex(bass);
        if (std::string name = SpellOnLetter(kLetters[bassLetter], pc); !name.empty())
            names[pc] = std::move(name);
    }
    return names;
}

std::vector<std::string> MarkedNotes(const PitchMarks& marks, CellMark mark,
                                     const std::array<std::string, CellCount>& names, PitchClass from) {
    std::vector<std::string> out;
    const int start = ((from % CellCount) + CellCount) % CellCount;
    for (int i = 0; i < CellCount; ++i) {
        const int pc = (start + i) % CellCount;
        if (marks[pc] == mark) out.push_back(names[pc]);
    }
    return out;
}

bool Sounds(std::string_view row) { return PitchClassesOf(row) != 0; }

}  // namespace tonvista
