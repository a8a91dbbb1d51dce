// Note spellings, pitch classes and the 36-character interval rows the whole engine speaks.
#pragma once

#include <string>
#include <string_view>

namespace tonvista {

using PitchClass = int;  // 0..11, C = 0, upward in semitones
using IntervalRow = std::string;

// A row is twelve cells of three characters: a two-character label and a "|".
inline constexpr int CellCount = 12;
inline constexpr int CellWidth = 3;
inline constexpr int RowLength = CellCount * CellWidth;

inline constexpr std::string_view FullIntervalRow = "p1|m2|M2|m3|M3|p4|tt|p5|m6|M6|m7|M7|";
inline constexpr std::string_view RootOnlyRow = "p1|  |  |  |  |  |  |  |  |  |  |  |";
inline constexpr std::string_view BlankRow = "  |  |  |  |  |  |  |  |  |  |  |  |";
// The natural notes, each letter doubled to fill its cell: the row the others are read against.
inline constexpr std::string_view NoteNameRow = "CC|  |DD|  |EE|FF|  |GG|  |AA|  |BB|";

// Rows of another length than 36 characters can only come from a catalogue line. Every operation
// below that takes a row first fits it to 36 characters: a longer text is cut after its twelfth cell,
// a shorter one is completed with the blank row's characters, so "p1|  |M2" reads as
// "p1|  |M2|  |  |  |  |  |  |  |  |  |". The empty text stays empty: it stands for "no row".

// NoteIndex("cb") == 11, NoteIndex("e3") == 5 (read as "E#"); anything unreadable, "H" or "", is C.
PitchClass NoteIndex(std::string_view spelling);

// NoteName(10) == "A#": sharps only; NoteName(12) == "" (outside 0..11).
std::string NoteName(int pc);

struct RootSplit {
    std::string root;
    std::string rest;
};

// SplitRoot("Bb7") == {"Bb", "7"}, SplitRoot("BB7") == {"B", "B7"}: only "b" and "#" are accidentals.
RootSplit SplitRoot(std::string_view text);

// ShiftRoot("Db", +1) == "D", ShiftRoot("C", -1) == "B": the result is always spelled with a sharp.
std::string ShiftRoot(std::string_view root, int step);

// TransposeText("Ab m7", +1) == "Am7": the root moves by step semitones (+1 up, -1 down) and the
// spaces go; a step of 0 returns the text untouched, spaces included. A note list moves every note:
// TransposeText("C, E, G", -1) == "B,D#,F#".
std::string TransposeText(std::string_view text, int step);

// SetLabel("M3", RootOnlyRow) == "p1|  |  |  |M3|  |  |  |  |  |  |  |": a label goes to its home cell.
IntervalRow SetLabel(std::string_view label, std::string_view row);

// ClearLabel("p1", RootOnlyRow) == BlankRow.
IntervalRow ClearLabel(std::string_view label, std::string_view row);

// RotateRow("D", RootOnlyRow) == "  |  |p1|  |  |  |  |  |  |  |  |  |": the root lands on its cell.
// A root of exactly "0" leaves the row as it is; an empty row stays empty.
IntervalRow RotateRow(std::string_view root, std::string_view row);

// OverlayRow(BlankRow, r) == r: the upper row's labels win wherever it has one. Empty in, lower out.
IntervalRow OverlayRow(std::string_view lower, std::string_view upper);

// WindowRow(NoteNameRow, "A", 5) == "AA|  |BB|CC|  |": wraps past B; a length of 0 or less gives "".
std::string WindowRow(std::string_view row, std::string_view lowNote, int length);

}  // namespace tonvista
