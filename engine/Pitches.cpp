#include "engine/Pitches.h"

#include <string>

#include "engine/IntervalRow.h"

namespace tonvista {
namespace {

constexpr int HighestNote = 127;

bool Sounds(std::string_view cell) { return cell.substr(0, 2) != "  "; }

bool IsMidiNote(int note) { return note >= 0 && note <= HighestNote; }

}  // namespace

RowNotes SoundingNotes(std::string_view row, int lowNoteSteps, int barLength) {
    RowNotes notes;
    const int first = FirstCellAtRest - lowNoteSteps;
    const int firstPc = ((-lowNoteSteps) % CellCount + CellCount) % CellCount;

    // The displayed stretch itself, so that what sounds is exactly what the bar shows.
    const std::string shown = WindowRow(row, NoteName(firstPc), barLength);
    for (int i = 0; i * CellWidth < int(shown.size()); ++i)
        if (Sounds(std::string_view(shown).substr(i * CellWidth, CellWidth)) && IsMidiNote(first + i))
            notes.cells.push_back(first + i);

    // The bass comes from the whole row: a short bar may not show it, and it still carries the chord.
    const std::string whole = WindowRow(row, "C", CellCount);
    const std::size_t p1 = whole.find("p1|");
    if (p1 != std::string::npos && p1 % CellWidth == 0 && barLength > 0) {
        const int pc = int(p1) / CellWidth;
        const int bass = first - CellCount + (pc - firstPc + CellCount) % CellCount;
        if (IsMidiNote(bass))
            notes.bass = bass;
    }
    return notes;
}

}  // namespace tonvista
