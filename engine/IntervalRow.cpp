#include "engine/IntervalRow.h"

#include <algorithm>

#include "engine/Row.h"

namespace tonvista {
namespace {

struct Spelling {
    std::string_view text;
    PitchClass pc;
};

// The 21 spellings that read as a note; everything else reads as C.
constexpr Spelling kSpellings[] = {
    // text  pc       text  pc       text  pc
    {"C",    0},     {"C#",  1},     {"Db",  1},
    {"D",    2},     {"D#",  3},     {"Eb",  3},
    {"E",    4},     {"Fb",  4},     {"E#",  5},
    {"F",    5},     {"F#",  6},     {"Gb",  6},
    {"G",    7},     {"G#",  8},     {"Ab",  8},
    {"A",    9},     {"A#", 10},     {"Bb", 10},
    {"B",   11},     {"Cb", 11},     {"B#",  0},
};

constexpr std::string_view kNoteNames[CellCount] = {
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B",
};

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string WithoutSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != ' '; });
    return out;
}

// The home cell of a label, or -1: the label's first occurrence in FullIntervalRow must start a cell.
int HomeCell(std::string_view label) {
    if (label.empty()) return -1;
    const auto at = FullIntervalRow.find(label);
    if (at == std::string_view::npos || at % CellWidth != 0) return -1;
    return static_cast<int>(at / CellWidth);
}

}  // namespace

PitchClass NoteIndex(std::string_view spelling) {
    // Only spellings of up to two characters can match; anything longer reads as C.
    if (spelling.size() > 2) return 0;
    char text[2] = {'C', 0};
    std::size_t length = spelling.empty() ? 1 : spelling.size();
    for (std::size_t i = 0; i < spelling.size(); ++i) text[i] = UpperAscii(spelling[i]);
    if (length == 2 && text[1] == 'B') text[1] = 'b';
    if (length == 2 && text[1] == '3') text[1] = '#';
    const std::string_view normalised(text, length);
    for (const auto& [name, pc] : kSpellings)
        if (name == normalised) return pc;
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
    const auto [root, rest] = SplitRoot(WithoutSpaces(text));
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
    Row out;
    out.empty_ = false;
    const int shift = cells * CellWidth;
    std::copy(chars_.end() - shift, chars_.end(), out.chars_.begin());
    std::copy(chars_.begin(), chars_.end() - shift, out.chars_.begin() + shift);
    return out;
}

void Row::Overlay(const Row& upper) {
    if (empty_ || upper.empty_) return;
    for (int i = 0; i < RowLength; ++i)
        if (upper.chars_[i] != ' ') chars_[i] = upper.chars_[i];
}

void Row::Relabel(const Row& reference) {
    if (empty_ || reference.empty_) return;
    for (int i = 0; i < RowLength; ++i)
        if (chars_[i] != ' ') chars_[i] = reference.chars_[i];
}

}  // namespace detail
}  // namespace tonvista
