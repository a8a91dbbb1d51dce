/*
 * Pins down the interval row, a text of twelve cells that each hold a two-character label or two
 * blanks and a closing bar, 36 characters in all. After the full row, the tests go from reading,
 * naming and splitting notes, through moving a root, to writing, turning, stacking and cutting
 * rows. Cells count semitones, so a cell's number times three is the offset of its label, and the
 * expected rows rest on that rule. Each test stands alone and compares literal texts.
 */
#include "engine/IntervalRow.h"

#include <gtest/gtest.h>

#include <string>

namespace tonvista {
namespace {

// Letters are doubled to fill a label, and each white key reads differently, so a window cut at
// the wrong cell shows in the result.
constexpr std::string_view NoteNameRow = "CC|  |DD|  |EE|FF|  |GG|  |AA|  |BB|";

TEST(FullIntervalRow, EveryLabelStandsAtItsHomeCell)
{
    constexpr std::string_view labels[] = {"p1", "m2", "M2", "m3", "M3", "p4", "tt", "p5", "m6", "M6", "m7", "M7"};
    // Stops the test on a wrong length, since substr throws when its start lies past the end.
    ASSERT_EQ(FullIntervalRow.size(), 36u);
    for (int cell = 0; cell < CellCount; ++cell) {
        SCOPED_TRACE(labels[cell]);
        EXPECT_EQ(FullIntervalRow.substr(cell * 3, 3), std::string(labels[cell]) + "|");
        // SetLabel has to write at the same place: "M3" is label 4, so it lands at offset 12.
        EXPECT_EQ(SetLabel(labels[cell], BlankRow).substr(cell * 3, 2), labels[cell]);
    }
}

// Zero is both C and the answer for unreadable text, so the index alone can't tell the two apart.
// Accidentals wrap: "Cb" is 0 - 1, thus 11, and "B#" is 11 + 1, thus 0.
TEST(NoteIndex, ReadsTheTwentyOneSpellingsAndEverythingElseAsC)
{
    struct Case {
        const char* spelling;
        PitchClass pc;
    };
    // clang-format off
    constexpr Case cases[] = {
        {"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},  {"D#", 3},  {"Eb", 3},  {"E", 4},
        {"Fb", 4}, {"E#", 5}, {"F", 5},   {"F#", 6}, {"Gb", 6},  {"G", 7},   {"G#", 8},
        {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}, {"Cb", 11}, {"B#", 0},
        // letter case and the keyboard's stand-ins for the accidentals
        {"", 0},   {"c", 0},  {"cb", 11}, {"CB", 11}, {"bb", 10}, {"e3", 5},  {"g#", 8},
        // unreadable texts are C
        {"H", 0},  {"0", 0},  {"C##", 0}, {"Dbb", 0}, {"C7", 0},  {"#", 0},   {"b3", 0},
    };
    // clang-format on
    for (const auto& [spelling, pc] : cases) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(NoteIndex(spelling), pc);
    }
}

TEST(NoteName, SpellsWithSharpsAndNothingOutsideTheOctave)
{
    EXPECT_EQ(NoteName(0), "C");
    EXPECT_EQ(NoteName(1), "C#");
    EXPECT_EQ(NoteName(10), "A#");
    EXPECT_EQ(NoteName(11), "B");
    // Numbers outside 0 to 11 give an empty name instead of wrapping, so a caller has to wrap them
    // first.
    EXPECT_EQ(NoteName(12), "");
    EXPECT_EQ(NoteName(-1), "");
    // The round trip holds from number to name and back, but not from every name: "Db" gives 1,
    // which is spelled "C#".
    for (int pc = 0; pc < 12; ++pc) EXPECT_EQ(NoteIndex(NoteName(pc)), pc);
}

// A capital B is no flat here, though NoteIndex reads "CB" as 11. The first character goes to the
// root whatever it is, as "#b" shows.
TEST(SplitRoot, TakesTheAccidentalOnlyWhenItIsLowerBOrSharp)
{
    struct Case {
        const char* text;
        const char* root;
        const char* rest;
    };
    // clang-format off
    constexpr Case cases[] = {
        {"Bb7", "Bb", "7"}, {"BB7", "B", "B7"}, {"Cb5", "Cb", "5"}, {"Cm", "C", "m"},
        {"F#m7", "F#", "m7"}, {"", "", ""}, {"D", "D", ""}, {"#b", "#b", ""}, {"C/Eb", "C", "/Eb"},
    };
    // clang-format on
    for (const auto& [text, root, rest] : cases) {
        SCOPED_TRACE(text);
        const RootSplit split = SplitRoot(text);
        EXPECT_EQ(split.root, root);
        EXPECT_EQ(split.rest, rest);
    }
}

// The root is shifted as a number: "E#" is 5, one up is 6, "F#". An empty root counts as C, so one
// down is "B".
TEST(ShiftRoot, WrapsAroundTheOctaveAndSpellsWithSharps)
{
    EXPECT_EQ(ShiftRoot("B", +1), "C");
    EXPECT_EQ(ShiftRoot("C", -1), "B");
    EXPECT_EQ(ShiftRoot("Gb", +1), "G");
    EXPECT_EQ(ShiftRoot("Db", +1), "D");
    EXPECT_EQ(ShiftRoot("Eb", -1), "D");
    EXPECT_EQ(ShiftRoot("E#", +1), "F#");
    EXPECT_EQ(ShiftRoot("", -1), "B");
}

// In a chord only the root moves, so the bass of " C / E" stays E. Step 0 keeps even the spaces.
// Larger steps wrap: "B" +13 is 11 + 13 = 24, thus 0, and "C" -25 is -25 + 36 = 11.
TEST(TransposeText, MovesTheRootByTheStepAndDropsSpaces)
{
    struct Case {
        const char* text;
        int step;
        const char* result;
    };
    // clang-format off
    constexpr Case cases[] = {
        {"Dm7", +1, "D#m7"},   {"Dm7", -1, "C#m7"},   {"Bb7", +1, "B7"},
        {"Ab m7", +1, "Am7"},  {"Ab m7", 0, "Ab m7"}, {"BB7", +1, "CB7"},
        {"", +1, "C#"},        {"", -1, "B"},         {" C / E", +1, "C#/E"},
        {"H7", +1, "C#7"},     {"B", +13, "C"},       {"C", -25, "B"},
    };
    // clang-format on
    for (const auto& [text, step, result] : cases) {
        SCOPED_TRACE(std::string(text) + " step " + std::to_string(step));
        EXPECT_EQ(TransposeText(text, step), result);
    }
}

TEST(SetLabel, WritesOnlyTextsThatStartACellOfTheFullRow)
{
    EXPECT_EQ(SetLabel("M3", RootOnlyRow), "p1|  |  |  |M3|  |  |  |  |  |  |  |");
    EXPECT_EQ(SetLabel("p1", RootOnlyRow), RootOnlyRow);
    // The text occurs at offset 4, in the cell of m2, and 4 is no multiple of three.
    EXPECT_EQ(SetLabel("2|", RootOnlyRow), RootOnlyRow);  // found, but inside a cell
    EXPECT_EQ(SetLabel("M9", RootOnlyRow), RootOnlyRow);  // not in the full row
    // A string search finds the empty text at offset 0, where p1 starts, so this case needs its
    // own check.
    EXPECT_EQ(SetLabel("", RootOnlyRow), RootOnlyRow);
    EXPECT_EQ(ClearLabel("p1", RootOnlyRow), BlankRow);
    EXPECT_EQ(ClearLabel("tt", RootOnlyRow), RootOnlyRow);
}

TEST(RotateRow, TurnsTheRootOntoItsCell)
{
    const std::string r = "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |";
    EXPECT_EQ(RotateRow("D", RootOnlyRow), "  |  |p1|  |  |  |  |  |  |  |  |  |");
    // B turns the row by eleven cells: p1 goes from 0 to 11, and M2 from 2 to 13, which wraps to
    // 1.
    EXPECT_EQ(RotateRow("B", r), "  |M2|m3|  |p4|  |p5|  |M6|m7|  |p1|");
    EXPECT_EQ(RotateRow("0", r), r);
    EXPECT_EQ(RotateRow("H", r), r);
    EXPECT_EQ(RotateRow("", r), r);
    // An empty row stays empty; it is not filled up to twelve cells as a short line is.
    EXPECT_EQ(RotateRow("D", ""), "");
}

TEST(RotateRow, FitsCatalogueLinesOfAnotherLengthToTwelveCells)
{
    EXPECT_EQ(RotateRow("C", "p1|  |M2"), "p1|  |M2|  |  |  |  |  |  |  |  |  |");
    // The eight characters are filled up from offset 8, where a blank row has a bar; D then turns
    // the whole by two cells, six characters.
    EXPECT_EQ(RotateRow("D", "scDorian"), "  |  |scDorian|  |  |  |  |  |  |  |");  // no row, but no overrun
    EXPECT_EQ(RotateRow("C", std::string(RootOnlyRow) + "M7|extra"), RootOnlyRow);
    EXPECT_EQ(RotateRow("C", std::string(1, '\0')).size(), 36u);
}

// The second argument is the upper row. Where it ends early, the lower one shows through, but an
// empty lower row gives an empty result whatever lies above.
TEST(OverlayRow, UpperLabelsWinAndEmptyRowsPassTheLowerOne)
{
    const std::string r = "p1|  |  |m3|  |  |  |p5|  |  |m7|  |";
    EXPECT_EQ(OverlayRow(BlankRow, r), r);
    EXPECT_EQ(OverlayRow(r, BlankRow), r);
    EXPECT_EQ(OverlayRow(r, "  |m2|  |M3|"), "p1|m2|  |M3|  |  |  |p5|  |  |m7|  |");
    EXPECT_EQ(OverlayRow("", r), "");
    EXPECT_EQ(OverlayRow(r, ""), r);
}

// From A, five cells are 9, 10, 11, 0 and 1. A length of 29 is two full turns and five cells more.
TEST(WindowRow, CutsTheVisibleCellsAndWrapsPastB)
{
    const std::string twice = std::string(NoteNameRow) + std::string(NoteNameRow);
    EXPECT_EQ(WindowRow(NoteNameRow, "A", 5), "AA|  |BB|CC|  |");
    EXPECT_EQ(WindowRow(NoteNameRow, "C", 12), NoteNameRow);
    EXPECT_EQ(WindowRow(NoteNameRow, "", 29), twice + "CC|  |DD|  |EE|");
    EXPECT_EQ(WindowRow(NoteNameRow, "0", 1), "CC|");
    EXPECT_EQ(WindowRow(NoteNameRow, "C", 0), "");
    EXPECT_EQ(WindowRow(NoteNameRow, "C", -3), "");
    EXPECT_EQ(WindowRow("", "C", 12), "");
}

}  // namespace
}  // namespace tonvista
