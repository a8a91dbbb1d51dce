#include "sound/Pitches.h"

#include "engine/IntervalRow.h"
#include "engine/PitchClassSet.h"
#include "engine/Row.h"

namespace tonvista {
namespace {

constexpr int HighestNote = 127;

bool IsMidiNote(int note) { return note >= 0 && note <= HighestNote; }

}  // namespace

int LowNoteSteps(std::string_view lowNote)
{
    return lowNote.empty() || lowNote == "0" ? 0 : CellCount - NoteIndex(lowNote);
}

RowNotes SoundingNotes(std::string_view row, int lowNoteSteps, int barLength)
{
    RowNotes notes;
    const detail::Row fitted(row);
    const int first = FirstCellAtRest - lowNoteSteps;
    const PitchClass firstPc = Wrap(-lowNoteSteps);

    // The displayed stretch itself, wrapping past B as the bar does, so that what sounds is exactly
    // what the bar shows.
    const PitchClassSet sounding = fitted.SoundingCells();
    for (int i = 0; i < barLength; ++i)
        if (sounding.Contains(Wrap(firstPc + i)) && IsMidiNote(first + i)) notes.cells.push_back(first + i);

    // The bass comes from the whole row: a short bar may not show it, and it still carries the chord.
    const std::size_t p1 = fitted.View().find("p1|");
    if (p1 != std::string_view::npos && p1 % CellWidth == 0 && barLength > 0) {
        const int pc = int(p1) / CellWidth;
        const int bass = first - CellCount + Wrap(pc - firstPc);
        if (IsMidiNote(bass)) notes.bass = bass;
    }
    return notes;
}

}  // namespace tonvista
