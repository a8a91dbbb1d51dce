#include "engine/IntervalRow.h"

#include <algorithm>

#include "engine/ChartSpelling.h"
#include "engine/NoteList.h"
#include "engine/PitchClassSet.h"
#include "engine/Row.h"
#include "engine/Spelling.h"
#include "engine/detail/Text.h"

namespace tonvista {
namespace {

// The home cell of a label, or -1: the label's first occurrence in FullIntervalRow must start a cell.
int HomeCell(std::string_view label)
{
    if (label.empty()) return -1;
    const auto at = FullIntervalRow.find(label);
    if (at == std::string_view::npos || at % CellWidth != 0) return -1;
    return static_cast<int>(at / CellWidth);
}

}  // namespace

PitchClass NoteIndex(std::string_view spelling) { return detail::PitchClassOf(spelling); }

std::string NoteName(int pc)
{
    if (pc < 0 || pc >= CellCount) return {};
    return std::string(detail::kNames[pc].sharp);
}

RootSplit SplitRoot(std::string_view text)
{
    const std::string_view root = detail::LeadingNote(text);
    return {std::string(root), std::string(text.substr(root.size()))};
}

std::string ShiftRoot(std::string_view root, int step) { return NoteName(Wrap(NoteIndex(root) + Wrap(step))); }

std::string TransposeText(std::string_view text, int step)
{
    if (step == 0) return std::string(text);
    detail::TextScratch plain, scratch;
    const std::string_view entry = detail::WithoutSpaces(detail::PlainText(text, plain), scratch);
    // A note list moves as a whole.
    if (detail::MayBeNoteList(entry) && detail::ReadNoteList(entry)) return TransposeNoteList(entry, step);
    const auto [root, rest] = SplitRoot(entry);
    return ShiftRoot(root, step) + rest;
}

IntervalRow SetLabel(std::string_view label, std::string_view row)
{
    detail::Row out(row);
    const int cell = HomeCell(label);
    if (cell >= 0) out.SetCell(cell, FullIntervalRow.substr(cell * CellWidth, 2));
    return out.ToString();
}

IntervalRow ClearLabel(std::string_view label, std::string_view row)
{
    detail::Row out(row);
    const int cell = HomeCell(label);
    if (cell >= 0) out.SetCell(cell, "  ");
    return out.ToString();
}

IntervalRow RotateRow(std::string_view root, std::string_view row)
{
    // "0" leaves the row as it is; NoteIndex reads it as C, which turns the row by nothing as well.
    return detail::Row(row).Rotated(NoteIndex(root)).ToString();
}

IntervalRow OverlayRow(std::string_view lower, std::string_view upper)
{
    detail::Row out(lower);
    if (!upper.empty()) out.Overlay(detail::Row(upper));
    return out.ToString();
}

std::string WindowRow(std::string_view row, std::string_view lowNote, int length)
{
    const detail::Row fitted(row);
    if (fitted.IsEmpty() || length <= 0) return {};
    const std::string_view cells = fitted.View();
    const int start = NoteIndex(lowNote);
    std::string out;
    out.reserve(static_cast<std::size_t>(length) * CellWidth);
    for (int i = 0; i < length; ++i) out.append(cells.substr(Wrap(start + i) * CellWidth, CellWidth));
    return out;
}

}  // namespace tonvista
