#include "engine/IntervalRow.h"

#include <algorithm>

#include "engine/Row.h"
#include "engine/Text.h"

namespace tonvista {
namespace {

using detail::UpperAscii;

struct Letter {
    char letter;
    PitchClass natural, sharp, flat;
};

// The 21 spellings that read as a note: each letter alone, with "#" and with "b". Everything else,
// "H", "C##" or "C7", reads as C.
constexpr Letter kSpellings[] = {
    // letter  natural  sharp  flat
    {'C',       0,       1,    11},   // "Cb" is B
    {'D',       2,       3,     1},
    {'E',       4,       5,     3},   // "E#" is F
    {'F',       5,       6,     4},   // "Fb" is E
    {'G',       7,       8,     6},
    {'A',       9,      10,     8},
    {'B',      11,       0,    10},   // "B#" is C
};

constexpr std::string_view kNoteNames[CellCount] = {
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B",
};

// The home cell of a label, or -1: the label's first occurrence in FullIntervalRow must start a cell.
int HomeCell(std::string_view label) {
    if (label.empty()) return -1;
    const auto at = FullIntervalRow.find(label);
    if (at == std::string_view::npos || at % CellWidth != 0) return -1;
    return static_cast<int>(at / CellWidth);
}

}  // namespace

PitchClass NoteIndex(std::string_view spelling) {
    if (spelling.empty() || spelling.size() > 2) return 0;
    const char letter = UpperAscii(spelling[0]);
    // The second character is the accidental; "B" and "3" are what a quick typist means by "b" and "#".
    for (const auto& [name, natural, sharp, flat] : kSpellings) {
        if (name != letter) continue;
        if (spelling.size() == 1) return natural;
        switch (UpperAscii(spelling[1])) {
            case '#': case '3': return sharp;
            case 'B': return flat;
            default: return 0;
        }
    }
    return 0;
}

std::string NoteName(int pc) {
    if (pc < 0 || pc >= CellCount) return {};
    return std::string(kNoteNames[pc]);
}

RootSplit SplitRoot(std::string_view text) {
    std::size_t rootLength = std::min<std::size_t>(text.size(), 1);
    if (text.size() >= 2 && (text[1] == 'b' || text[1] == '#')) rootLength = 2;
    return {std::string(text.substr(0, rootLength)), std::string(text.substr(rootLength))};
}

std::string ShiftRoot(std::string_view root, int step) {
    const int shifted = ((NoteIndex(root) + step) % CellCount + CellCount) % CellCount;
    return NoteName(shifted);
}

std::string TransposeText(std::string_view text, int key) {
    if (key != KeyUp && key != KeyDown) return std::string(text);
    std::string holder;
    const auto [root, rest] = SplitRoot(detail::WithoutSpaces(text, holder));
    return ShiftRoot(root, key == KeyUp ? +1 : -1) + rest;
}

IntervalRow SetLabel(std::string_view label, std::string_view row) {
    detail::Row out(row);
    const int cell = HomeCell(label);
    if (cell >= 0 && !out.IsEmpty()) out.SetCell(cell, FullIntervalRow.substr(cell * CellWidth, 2));
    return out.ToString();
}

IntervalRow ClearLabel(std::string_view label, std::string_view row) {
    detail::Row out(row);
    const int cell = HomeCell(label);
    if (cell >= 0 && !out.IsEmpty()) out.SetCell(cell, "  ");
    return out.ToString();
}

IntervalRow RotateRow(std::string_view root, std::string_view row) {
    // "0" leaves the row as it is; NoteIndex reads it as C, which turns the row by nothing as well.
    return detail::Row(row).Rotated(NoteIndex(root)).ToString();
}

IntervalRow OverlayRow(std::string_view lower, std::string_view upper) {
    detail::Row out(lower);
    if (!upper.empty()) out.Overlay(detail::Row(upper));
    return out.ToString();
}

std::string WindowRow(std::string_view row, std::string_view lowNote, int length) {
    const detail::Row fitted(row);
    if (fitted.IsEmpty() || length <= 0) return {};
    const std::string_view cells = fitted.View();
    const int start = NoteIndex(lowNote);
    std::string out;
    out.reserve(static_cast<std::size_t>(length) * CellWidth);
    for (int i = 0; i < length; ++i)
        out.append(cells.substr(((start + i) % CellCount) * CellWidth, CellWidth));
    return out;
}

namespace detail {

Row::Row(std::string_view text) : empty_(text.empty()) {
    if (empty_) return;
    // A catalogue line of another length: cut after twelve cells, or completed with empty cells.
    const std::size_t kept = std::min<std::size_t>(text.size(), RowLength);
    std::copy_n(text.begin(), kept, chars_.begin());
    std::copy(BlankRow.begin() + kept, BlankRow.end(), chars_.begin() + kept);
}

void Row::SetCell(int k, std::string_view label) {
    if (empty_) return;
    chars_[k * CellWidth] = label[0];
    chars_[k * CellWidth + 1] = label[1];
}

Row Row::Rotated(int cells) const {
    if (empty_ || cells == 0) return *this;
    // The row written twice holds every rotation as one stretch of 36 characters.
    std::array<char, 2 * RowLength> twice;
    std::copy_n(chars_.begin(), RowLength, twice.begin());
    std::copy_n(chars_.begin(), RowLength, twice.begin() + RowLength);
    Row out;
    out.empty_ = false;
    std::copy_n(twice.begin() + RowLength - cells * CellWidth, RowLength, out.chars_.begin());
    return out;
}

void Row::Overlay(const Row& upper) {
    if (empty_ || upper.empty_) return;
    for (int i = 0; i < RowLength; ++i) chars_[i] = upper.chars_[i] != ' ' ? upper.chars_[i] : chars_[i];
}

void Row::Relabel(const Row& reference) {
    if (empty_ || reference.empty_) return;
    for (int i = 0; i < RowLength; ++i) chars_[i] = chars_[i] != ' ' ? reference.chars_[i] : ' ';
}

}  // namespace detail
}  // namespace tonvista
