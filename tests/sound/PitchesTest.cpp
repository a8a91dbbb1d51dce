#include "sound/Pitches.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tonvista {
namespace {

struct PitchCase {
    const char* entry;  // what the row comes from, for the trace
    const char* row;    // absolute: cell 0 is C
    int steps;          // semitones below C that the bar starts
    int length;         // the bar length
    int bass;
    std::vector<int> cells;
};

// clang-format off
const PitchCase kPitchCases[] = {
    // entry          row                                       steps len  bass  cells
    {"C",            "p1|  |  |  |M3|  |  |p5|  |  |  |  |",     0, 12,  48, {60, 64, 67}},
    {"C, from B3",   "p1|  |  |  |M3|  |  |p5|  |  |  |  |",     1, 14,  48, {60, 64, 67, 72}},
    {"C, from C3",   "p1|  |  |  |M3|  |  |p5|  |  |  |  |",    12, 12,  36, {48, 52, 55}},
    {"C, 29 cells",  "p1|  |  |  |M3|  |  |p5|  |  |  |  |",     0, 29,  48, {60, 64, 67, 72, 76, 79, 84, 88}},
    {"C, 5 cells",   "p1|  |  |  |M3|  |  |p5|  |  |  |  |",     0,  5,  48, {60, 64}},
    {"G7 from B3",   "  |  |p5|  |  |m7|  |p1|  |  |  |M3|",     1, 12,  55, {59, 62, 65, 67}},
    {"Dm7 from G3",  "m7|  |p1|  |  |m3|  |  |  |p5|  |  |",     5, 12,  50, {57, 60, 62, 65}},
    {"D/F#",         "  |  |m6|  |  |  |p1|  |  |m3|  |  |",     0, 12,  54, {62, 66, 69}},
    {"D/F#, 1 cell", "  |  |m6|  |  |  |p1|  |  |m3|  |  |",     0,  1,  54, {}},
    {"Abm/G7",       "  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|",     0, 12,  55, {62, 63, 65, 67, 68, 71}},
    {"F#,A,C#,E",    "  |p5|  |  |m7|  |p1|  |  |m3|  |  |",     2, 12,  54, {61, 64, 66, 69}},
    {"DscDorian",    "m7|  |p1|  |M2|m3|  |p4|  |p5|  |M6|",     0, 15,  50, {60, 62, 64, 65, 67, 69, 71, 72, 74}},
    {"Dsc",          "Io|  |Do|  |Ph|Ly|  |Mi|  |Ae|  |Lo|",     0, 12,  -1, {60, 62, 64, 65, 67, 69, 71}},
    {"no pattern",   "",                                          0, 12,  -1, {}},
    {"length 0",     "p1|  |  |  |M3|  |  |p5|  |  |  |  |",     0,  0,  -1, {}},
};
// clang-format on

TEST(SoundingNotes, FollowTheBarAsDisplayed)
{
    for (const PitchCase& c : kPitchCases) {
        SCOPED_TRACE(std::string(c.entry) + " steps " + std::to_string(c.steps) + " length " +
                     std::to_string(c.length));
        const RowNotes notes = SoundingNotes(c.row, c.steps, c.length);
        EXPECT_EQ(notes.bass, c.bass);
        EXPECT_EQ(notes.cells, c.cells);
    }
}

// Every start of the bar and every bar length: the cells are exactly the chord's pitch classes
// within the displayed stretch, and the bass is p1's pitch class in the octave just below the first
// cell.
TEST(SoundingNotes, EveryLowNoteAndBarLength)
{
    constexpr const char* G7OverB = "  |  |m3|  |  |tt|  |m6|  |  |  |p1|";  // G7/B
    const std::set<int> chord = {2, 5, 7, 11};
    for (int steps = 0; steps <= 12; ++steps)
        for (int length = 1; length <= 29; ++length) {
            SCOPED_TRACE("steps " + std::to_string(steps) + " length " + std::to_string(length));
            const int first = FirstCellAtRest - steps;
            std::vector<int> expected;
            for (int note = first; note < first + length; ++note)
                if (chord.count(note % 12)) expected.push_back(note);
            const RowNotes notes = SoundingNotes(G7OverB, steps, length);
            EXPECT_EQ(notes.cells, expected);
            EXPECT_EQ(notes.bass % 12, 11);
            EXPECT_GE(notes.bass, first - 12);
            EXPECT_LT(notes.bass, first);
        }
}

TEST(SoundingNotes, NothingOutsideTheMidiRange)
{
    const RowNotes low = SoundingNotes("p1|p1|p1|p1|p1|p1|p1|p1|p1|p1|p1|p1|", 60, 12);
    EXPECT_EQ(low.bass, -1);
    EXPECT_EQ(low.cells.front(), 0);
    const RowNotes high = SoundingNotes("p1|  |  |  |  |  |  |  |  |  |  |  |", 0, 100);
    EXPECT_EQ(high.cells.back(), 120);
}

// The low note as the window holds it: the start's "0" (or nothing) is the bar at rest, a note name
// the slider's steps below it, C a whole octave.
TEST(LowNoteSteps, CountsTheSliderStepsBelowRest)
{
    struct Case {
        std::string_view lowNote;
        int steps;
    };
    for (const Case& c :
         {Case{"", 0}, Case{"0", 0}, Case{"B", 1}, Case{"A#", 2}, Case{"Bb", 2}, Case{"C#", 11}, Case{"C", 12}}) {
        SCOPED_TRACE(c.lowNote);
        EXPECT_EQ(LowNoteSteps(c.lowNote), c.steps);
    }
}

}  // namespace
}  // namespace tonvista
