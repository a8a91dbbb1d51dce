#include "engine/IntervalRow.h"

#include <algorithm>
#include <array>
#include <iterator>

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

// The same spellings by letter, A to G, so that reading a note takes no search.
constexpr auto kSpellingsByLetter = [] {
    std::array<Letter, std::size(kSpellings)> byLetter{};
    for (const Letter& spelling : kSpellings) byLetter[spelling.letter - 'A'] = spelling;
    return byLetter;
}();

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
    const int letter = UpperAscii(spelling[0]) - 'A';
    if (letter < 0 || letter >= static_cast<int>(kSpellingsByLetter.size())) return 0;
    const Letter& note = kSpellingsByLetter[letter];
    if (spelling.size() == 1) return note.natural;
    // The second character is the accidental; "B" and "3" are what a quick typist means by "b" and "#".
    switch (UpperAscii(spelling[1])) {
        case '#': case '3': return note.sharp;
        case 'B': return note.flat;
        default: return 0;
    }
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
    detail::TextScratch scratch;
    const auto [root, rest] = SplitRoot(detail::WithoutSpaces(text, scratch));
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

}  // namespace tonvista
