#include "engine/RowMarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Evaluation.h"

namespace tonvista {
namespace {

constexpr std::string_view kModes =
    "scDorian\n"
    "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\n"
    "scPhrygian\n"
    "p1|m2|  |m3|  |p4|  |p5|m6|  |m7|  |\n"
    "scLydian\n"
    "p1|  |M2|  |M3|  |tt|p5|  |M6|  |M7|\n"
    "scLocrian\n"
    "p1|m2|  |m3|  |p4|tt|  |m6|  |m7|  |\n";

const ScaleCatalogue& Modes()
{
    static const ScaleCatalogue modes = ScaleCatalogue::FromText(kModes);
    return modes;
}

IntervalRow RowOf(std::string_view entry) { return EvaluateChordText(Modes(), entry).row; }

// Marks as the characters they stand for, so that expected rows of marks read like rows.
template <typename Marks>
std::string Text(const Marks& marks)
{
    std::string text;
    for (CellMark mark : marks) text += static_cast<char>(mark);
    return text;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
}

struct MarkCase {
    const char* first;
    bool firstScale;
    const char* second;
    bool secondScale;
    // by pitch class:      C C#D D#E F F#G G#A A#B
    const char* names;
    const char* firstMarks;
    const char* secondMarks;
};

// clang-format off
constexpr MarkCase kMarkCases[] = {
    {"Dm7",         false, "G7",          false, "1.b..b.2.1.2", "..c..c......", "..c..c......"},
    // a slash chord's bass and an upper structure's lower chord are tones like any other
    {"D/F#",        false, "F#m",         false, ".21...b..b..", "......c..c..", "......c..c.."},
    {"G/Bb",        false, "Gm",          false, "..b....b..b1", "..c....c..c.", "..c....c..c."},
    {"Abm/G7",      false, "Eb",          false, "..1b.1.b1.21", "...c...c....", "...c...c...."},
    // a scale against a chord, in either row: a semitone above a chord tone is a clash
    {"Dm7",         false, "DscPhrygian", true,  "b.b2.b.2.b2.", "c.c..c...c..", "c.cx.c...cx."},
    {"DscDorian",   true,  "G7",          false, "1.b.1b.b.1.b", "x.c..c.c...c", "..c..c.c...c"},
    // the chord's own rub stays common: D flat is in C7(b9) and a semitone above its C
    {"C7(b9)",      false, "CscPhrygian", true,  "bb.212.b2.b.", "cc.....c..c.", "cc...x.cx.c."},
    // two chords or two scales only share; a semitone between them is no clash
    {"C",           false, "Db",          false, "12..12.12...", "............", "............"},
    {"DscDorian",   true,  "DscPhrygian", true,  "b.b21b.b.b21", "c.c..c.c.c..", "c.c..c.c.c.."},
    // a note a semitone above B wraps round to C
    {"B",           false, "CscLydian",   true,  "2.212.b2.2.b", "......c....c", "x...x.cx...c"},
};
// clang-format on

TEST(MarkRows, MarksCommonTonesAndTheClashesOfAScaleAgainstAChord)
{
    for (const MarkCase& c : kMarkCases) {
        SCOPED_TRACE(std::string(c.first) + " against " + c.second);
        const IntervalRow first = RowOf(c.first);
        const IntervalRow second = RowOf(c.second);
        const RowMarks marks = MarkRows({first, c.firstScale}, {second, c.secondScale});
        EXPECT_EQ(Text(marks[0]), c.names);
        EXPECT_EQ(Text(marks[1]), c.firstMarks);
        EXPECT_EQ(Text(marks[2]), c.secondMarks);
    }
}

TEST(MarkRows, MarksNothingAgainstAnEmptyOrBlankRowButStillShowsWhatSounds)
{
    const IntervalRow dm7 = RowOf("Dm7");
    for (const std::string_view other : {std::string_view(), BlankRow}) {
        SCOPED_TRACE(other.empty() ? "empty" : "blank");
        for (const bool scale : {false, true}) {
            const RowMarks firstOnly = MarkRows({dm7, scale}, {other, !scale});
            EXPECT_EQ(Text(firstOnly[0]), "1.1..1...1..");
            EXPECT_EQ(Text(firstOnly[1]), "............");
            EXPECT_EQ(Text(firstOnly[2]), "............");
            const RowMarks secondOnly = MarkRows({other, scale}, {dm7, !scale});
            EXPECT_EQ(Text(secondOnly[0]), "2.2..2...2..");
            EXPECT_EQ(Text(secondOnly[1]), "............");
            EXPECT_EQ(Text(secondOnly[2]), "............");
        }
    }
    const RowMarks none = MarkRows({BlankRow, false}, {std::string_view(), true});
    for (const PitchMarks& row : none) EXPECT_EQ(Text(row), "............");
}

// Catalogue lines may be short or long; they are read as the rows they are fitted to.
TEST(MarkRows, ReadsRowsOfAnyLengthAsTheirFittedRows)
{
    const RowMarks marks = MarkRows({"p1|  |M2", true}, {"  |  |xy|  |  |  |  |  |  |  |  |  |zz|zz|", false});
    EXPECT_EQ(Text(marks[0]), "1.b.........");
    EXPECT_EQ(Text(marks[1]), "..c.........");
    EXPECT_EQ(Text(marks[2]), "..c.........");
}

bool SoundsAt(const std::string& cells, std::size_t cell) { return cells.compare(cell * CellWidth, 2, "  ") != 0; }

// The note-name row's marks say which of the displayed cells above them sound; the entry rows mark
// only cells that sound, and a common tone sounds in both.
TEST(WindowMarks, FollowTheDisplayedCellsAtEveryLowNoteAndLength)
{
    const IntervalRow first = RowOf("Dm7");
    const IntervalRow second = RowOf("DscPhrygian");
    const RowMarks marks = MarkRows({first, false}, {second, true});
    const char* lowNotes[] = {"", "0", "C#", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B", "Cb"};
    for (const char* lowNote : lowNotes) {
        for (int length = 1; length <= 29; ++length) {
            SCOPED_TRACE(std::string("low note \"") + lowNote + "\", length " + std::to_string(length));
            const std::string cells[] = {"", WindowRow(first, lowNote, length), WindowRow(second, lowNote, length)};
            const std::vector<CellMark> shown[] = {WindowMarks(marks[0], lowNote, length),
                                                   WindowMarks(marks[1], lowNote, length),
                                                   WindowMarks(marks[2], lowNote, length)};
            ASSERT_EQ(shown[0].size(), static_cast<std::size_t>(length));
            for (std::size_t i = 0; i < shown[0].size(); ++i) {
                SCOPED_TRACE("cell " + std::to_string(i));
                const bool inFirst = SoundsAt(cells[1], i);
                const bool inSecond = SoundsAt(cells[2], i);
                EXPECT_EQ(shown[0][i], inFirst && inSecond ? CellMark::Both
                                       : inFirst           ? CellMark::First
                                       : inSecond          ? CellMark::Second
                                                           : CellMark::Plain);
                for (int r = 1; r <= 2; ++r) {
                    if (shown[r][i] != CellMark::Plain) {
                        EXPECT_TRUE(SoundsAt(cells[r], i));
                    }
                    if (shown[r][i] == CellMark::Common) {
                        EXPECT_TRUE(inFirst && inSecond);
                    }
                }
            }
        }
    }
}

TEST(WindowMarks, WrapsPastBAndGivesNothingForNoLength)
{
    const RowMarks marks = MarkRows({RowOf("Dm7"), false}, {RowOf("DscPhrygian"), true});
    EXPECT_EQ(Text(WindowMarks(marks[2], "", 12)), "c.cx.c...cx.");
    EXPECT_EQ(Text(WindowMarks(marks[2], "A", 5)), "cx.c.");
    EXPECT_EQ(Text(WindowMarks(marks[2], "Bb", 29)), "x.c.cx.c...cx.c.cx.c...cx.c.c");
    EXPECT_EQ(Text(WindowMarks(marks[2], "", 1)), "c");
    EXPECT_EQ(Text(WindowMarks(marks[2], "", 0)), "");
    EXPECT_EQ(Text(WindowMarks(marks[2], "", -3)), "");
}

struct SpellCase {
    const char* entry;
    const char* reference;
    const char* bass;
    const char* names;  // of the sounding notes, upward from C
};

// clang-format off
constexpr SpellCase kSpellCases[] = {
    {"Dm7b5",       "D",  "",   "C D F Ab"},
    {"Eb",          "Eb", "",   "Eb G Bb"},
    {"F#",          "F#", "",   "C# F# A#"},
    {"Cb",          "Cb", "",   "Eb Gb Cb"},
    {"C7(#9)",      "C",  "",   "C D# E G Bb"},   // a sharp ninth beside the major third
    {"Caug",        "C",  "",   "C E G#"},        // a sharp fifth in the fifth's place
    {"C7(b13)",     "C",  "",   "C E G Ab Bb"},   // a flat sixth beside the fifth
    {"Cdim7",       "C",  "",   "C Eb Gb A"},
    {"CscLydian",   "C",  "",   "C D E F# G A B"},
    {"BscLocrian",  "B",  "",   "C D E F G A B"},
    {"D/F#",        "D",  "F#", "D F# A"},
    {"D/Gb",        "D",  "Gb", "D Gb A"},        // the bass as typed
    {"G/Bb",        "G",  "Bb", "D G Bb B"},
    {"Abm/G7",      "G",  "",   "D Eb F G Ab B"}, // named from the lower chord's root
    // no note to count from: chord-chart spellings
    {"C7",          "",   "",   "C E G Bb"},
    {"C7",          "H",  "x",  "C E G Bb"},
    {"Ab7",         "",   "",   "C Eb F# Ab"},
};
// clang-format on

TEST(SpellNotes, NamesEachNoteByItsIntervalAboveTheReference)
{
    for (const auto& [entry, reference, bass, names] : kSpellCases) {
        SCOPED_TRACE(entry);
        const IntervalRow row = RowOf(entry);
        const RowMarks marks = MarkRows({row, false}, {BlankRow, false});
        EXPECT_EQ(Joined(MarkedNotes(marks[0], CellMark::First, SpellNotes(row, reference, bass), 0)), names);
    }
}

TEST(MarkedNotes, ListsUpwardFromTheGivenNote)
{
    const IntervalRow dm = RowOf("Dm");
    const RowMarks marks = MarkRows({dm, false}, {RowOf("F"), false});
    const auto names = SpellNotes(dm, "D", "");
    EXPECT_EQ(Joined(MarkedNotes(marks[1], CellMark::Common, names, 2)), "F A");
    EXPECT_EQ(Joined(MarkedNotes(marks[0], CellMark::First, names, 2)), "D");
    EXPECT_EQ(Joined(MarkedNotes(marks[0], CellMark::Both, names, 7)), "A F");
    EXPECT_EQ(Joined(MarkedNotes(marks[0], CellMark::Both, names, 14)), "F A");
    EXPECT_EQ(Joined(MarkedNotes(marks[0], CellMark::Both, names, -10)), "F A");
    EXPECT_EQ(Joined(MarkedNotes(marks[1], CellMark::Clash, names, 0)), "");
}

TEST(Sounds, IsFalseOnlyForEmptyAndBlankRows)
{
    EXPECT_FALSE(Sounds(""));
    EXPECT_FALSE(Sounds(BlankRow));
    EXPECT_FALSE(Sounds("  |  "));
    EXPECT_TRUE(Sounds(RootOnlyRow));
    EXPECT_TRUE(Sounds(ModeGuideRow));
    EXPECT_TRUE(Sounds("  |  |  |  |  |  |  |  |  |  |  | x|"));
}

}  // namespace
}  // namespace tonvista
