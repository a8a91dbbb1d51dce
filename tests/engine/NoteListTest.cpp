#include "engine/NoteList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Entry.h"
#include "engine/Evaluation.h"

namespace tonvista {
namespace {

struct ListCase {
    const char* text;
    std::vector<std::string> notes;  // empty: no note list
};

TEST(ListedNotes, ReadsEachPartAsOneNoteInAnyLetterCase)
{
    // clang-format off
    const ListCase cases[] = {
        {"C,E,G,Bb",       {"C", "E", "G", "Bb"}},
        {"f#, a, c#, e",   {"F#", "A", "C#", "E"}},
        {"E,G#,B,D,F",     {"E", "G#", "B", "D", "F"}},
        {"CB,DB,bb",       {"Cb", "Db", "Bb"}},             // "B" after a letter is a flat, as typed
        {"e3,E#,B#,Fb,Cb", {"E#", "E#", "B#", "Fb", "Cb"}}, // "3" is a sharp, as typed
        {"C,C,G",          {"C", "C", "G"}},                // duplicates are fine
        {"C , E",          {"C", "E"}},
        // what is not a note list keeps its own reading
        {"Ab(9,#11)",      {}},   // the comma is inside parentheses: a chord
        {"C7(9,13)",       {}},
        {"C",              {}},   // one note without a comma is a chord
        {"C,",             {}},   // an empty part
        {",C,E",           {}},
        {"C,,E",           {}},
        {"C,H",            {}},   // H is no note here
        {"C,E7",           {}},   // a chord in a list
        {"C,E/G",          {}},
        {"C,Ebb",          {}},   // one accidental at most
        {"C,E##",          {}},
        {"",               {}},
    };
    // clang-format on
    for (const auto& [text, notes] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ListedNotes(text), notes);
        EXPECT_EQ(IsNoteList(text), !notes.empty());
    }
}

struct RowCase {
    const char* text;
    const char* row;
};

// Absolute rows: cell 0 is C. The first note is the bass, p1, and every other note is named from it.
// clang-format off
constexpr RowCase kListRows[] = {
    {"C,E,G,Bb",      "p1|  |  |  |M3|  |  |p5|  |  |m7|  |"},
    {"c,e,g,bb",      "p1|  |  |  |M3|  |  |p5|  |  |m7|  |"},
    {"f#, a, c#, e",  "  |p5|  |  |m7|  |p1|  |  |m3|  |  |"},   // F#m7
    {"E,G#,B,D,F",    "  |  |m7|  |p1|m2|  |  |M3|  |  |p5|"},   // E7(b9)
    {"E,G,C",         "m6|  |  |  |p1|  |  |m3|  |  |  |  |"},   // C/E: named from E, as a slash chord
    {"Bb,C,E,G",      "M2|  |  |  |tt|  |  |M6|  |  |p1|  |"},   // the bass need not be the root
    {"C,C,G,C",       "p1|  |  |  |  |  |  |p5|  |  |  |  |"},
    {"Cb,Fb,B#",      "m2|  |  |  |p4|  |  |  |  |  |  |p1|"},   // B, E and C
    {"G,F",           "  |  |  |  |  |m7|  |p1|  |  |  |  |"},
};
// clang-format on

TEST(EvaluateChordText, SoundsEveryListedNoteNamedFromTheFirst)
{
    const ScaleCatalogue none;
    for (const auto& [text, row] : kListRows) {
        SCOPED_TRACE(text);
        const Evaluation result = EvaluateChordText(none, text);
        EXPECT_EQ(result.row, row);
        EXPECT_TRUE(result.statuses.empty());
    }
    // A comma that makes no list keeps today's reading.
    EXPECT_EQ(EvaluateChordText(none, "Ab(9,#11)").row, "M3|  |tt|p5|  |  |  |  |p1|  |M2|  |");
    EXPECT_EQ(EvaluateChordText(none, "C,").row, EvaluateChordText(none, "C").row);
    // Nor is the chord under an upper structure a list: "E,G" there is an E major triad.
    EXPECT_EQ(EvaluateChordText(none, "C/E,G").row, EvaluateChordText(none, "C/Ex").row);
}

TEST(SplitEntry, TakesANoteListAsAWholeWithItsFirstNoteAsRoot)
{
    for (const std::string_view text : {"C,E,G", "f#,a", "CB,E", "Ab,C,Eb"}) {
        SCOPED_TRACE(text);
        const Entry parts = SplitEntry(text);
        EXPECT_EQ(parts.notes, text);
        EXPECT_EQ(parts.root, text.substr(0, text.find(',')));
        EXPECT_TRUE(parts.quality.empty() && parts.bass.empty() && parts.lower.empty());
        EXPECT_FALSE(parts.scale);
    }
    EXPECT_TRUE(SplitEntry("Ab(9,#11)").notes.empty());
    // The chord under an upper structure is split as a chord.
    const Entry lower = SplitChord("E,G");
    EXPECT_TRUE(lower.notes.empty());
    EXPECT_EQ(lower.root, "E");
    EXPECT_EQ(lower.quality, ",G");
}

TEST(TransposeText, MovesEveryNoteOfAList)
{
    EXPECT_EQ(TransposeText("C,E,G,Bb", +1), "C#,F,G#,B");
    EXPECT_EQ(TransposeText("c, e, g", -1), "B,D#,F#");
    EXPECT_EQ(TransposeText("Cb,E#", +1), "C,F#");
    EXPECT_EQ(TransposeText("C,E,G", 0), "C,E,G");
    // Moved twelve times, a list sounds as before.
    std::string moved = "E,G#,B,D,F";
    for (int i = 0; i < 12; ++i) moved = TransposeText(moved, +1);
    const ScaleCatalogue none;
    EXPECT_EQ(EvaluateChordText(none, moved).row, EvaluateChordText(none, "E,G#,B,D,F").row);
    // A chord with a comma still moves its root only.
    EXPECT_EQ(TransposeText("Ab(9,#11)", +1), "A(9,#11)");
}

}  // namespace
}  // namespace tonvista
