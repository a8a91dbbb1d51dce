/*
 * Checks that chord texts in the spellings of lead sheets sound the right notes and are reported
 * in the program's own form. Two tables of entries and rows feed the first two tests: one
 * evaluates each entry, the other holds the tables against UsesLeadSheetSpelling, so a new entry
 * has to satisfy both. The tests after them take single stages, such as rewriting a quality,
 * replacing Unicode signs and transposing. The last block covers ReadChordText, which tells how an
 * entry was read, or that there is nothing to tell.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/ChartSpelling.h"
#include "engine/ChordParser.h"
#include "engine/ChordReading.h"
#include "engine/Evaluation.h"
#include "engine/IntervalRow.h"
#include "tests/engine/LeadSheetSpellings.h"

namespace tonvista {
namespace {

struct SpellingCase {
    const char* entry;
    const char* row;
};

// These rows hold for C without another bass, where p1 falls on cell 0. An entry with another root
// or a bass needs its row written out, since the labels then stand elsewhere.
constexpr const char* M7 = "p1|  |  |  |M3|  |  |p5|  |  |  |M7|";
// A tension folds into the octave: the ninth is 14 semitones up, 14 - 12 = 2, so it shows as M2 in
// cell 2.
constexpr const char* M7_9 = "p1|  |M2|  |M3|  |  |p5|  |  |  |M7|";
// The thirteenth shows as M6, and cell 2 stays blank: "maj13" adds no ninth.
constexpr const char* M7_13 = "p1|  |  |  |M3|  |  |p5|  |M6|  |M7|";
// The raised eleventh shows as tt beside p5; it does not replace the fifth.
constexpr const char* M7s11 = "p1|  |  |  |M3|  |tt|p5|  |  |  |M7|";
constexpr const char* mM7 = "p1|  |  |m3|  |  |  |p5|  |  |  |M7|";
constexpr const char* Min = "p1|  |  |m3|  |  |  |p5|  |  |  |  |";
constexpr const char* Min7 = "p1|  |  |m3|  |  |  |p5|  |  |m7|  |";
// This row and the next two share p1, m3 and tt and differ in the seventh: m7 here, none in Dim,
// and in Dim7 the diminished seventh, nine semitones up and so labelled M6.
constexpr const char* Half = "p1|  |  |m3|  |  |tt|  |  |  |m7|  |";
constexpr const char* Dim = "p1|  |  |m3|  |  |tt|  |  |  |  |  |";
constexpr const char* Dim7 = "p1|  |  |m3|  |  |tt|  |  |M6|  |  |";
// The raised fifth carries the label of its cell, m6 in cell 8, and p5 is blank because it is
// altered, not doubled.
constexpr const char* Aug = "p1|  |  |  |M3|  |  |  |m6|  |  |  |";
constexpr const char* Aug7 = "p1|  |  |  |M3|  |  |  |m6|  |m7|  |";
// In the four suspended rows p4 or M2 stands in for the third, so cells 3 and 4 are both blank.
constexpr const char* Sus4 = "p1|  |  |  |  |p4|  |p5|  |  |  |  |";
constexpr const char* Sus47 = "p1|  |  |  |  |p4|  |p5|  |  |m7|  |";
constexpr const char* Sus2 = "p1|  |M2|  |  |  |  |p5|  |  |  |  |";
constexpr const char* Sus27 = "p1|  |M2|  |  |  |  |p5|  |  |m7|  |";
constexpr const char* Power = "p1|  |  |  |  |  |  |p5|  |  |  |  |";
constexpr const char* SixNine = "p1|  |M2|  |M3|  |  |p5|  |M6|  |  |";
constexpr const char* mSixNine = "p1|  |M2|m3|  |  |  |p5|  |M6|  |  |";

// Absolute rows, C as the root unless the entry says otherwise: cell 0 is C.
// clang-format off
constexpr SpellingCase kSpellings[] = {
    // the major seventh, every way charts write it
    {"Cmaj7", M7}, {"CMaj7", M7}, {"CMAJ7", M7}, {"Cma7", M7}, {"CMa7", M7},
    {"C\u03947", M7}, {"C\u0394", M7}, {"C^7", M7}, {"C^", M7}, {"Cj7", M7},
    {"Cmaj9", M7_9}, {"CM9", M7_9}, {"C\u03949", M7_9}, {"Cmaj13", M7_13}, {"CM13", M7_13},
    {"Cmaj7#11", M7s11}, {"C\u03947#11", M7s11},
    // the minor major seventh
    {"Cm(maj7)", mM7}, {"CmMaj7", mM7}, {"Cmmaj7", mM7}, {"Cm^7", mM7}, {"C-\u03947", mM7}, {"Cm\u03947", mM7},
    // min and mi
    {"Cmin", Min}, {"Cmi", Min}, {"Cmin7", Min7}, {"Cmi7", Min7}, {"Cmin7b5", Half},
    // diminished and half-diminished
    {"C\u00B0", Dim}, {"Co", Dim}, {"C\u00B07", Dim7}, {"Co7", Dim7}, {"C\u00F8", Half}, {"C\u00F87", Half},
    // augmented
    {"C+", Aug}, {"Caug", Aug},
    {"C+7", Aug7}, {"C7+", Aug7}, {"Caug7", Aug7}, {"C7aug", Aug7}, {"C7#5", Aug7},
    // suspensions and the power chord
    {"Csus", Sus4}, {"C7sus", Sus47}, {"Csus2", Sus2}, {"C7sus2", Sus27}, {"C5", Power},
    // six-nine
    {"C6/9", SixNine}, {"Cm6/9", mSixNine},
    // Unicode accidentals in roots, basses and tensions; full-width forms and the ideographic space
    {"B\u266D7",        "  |  |M3|  |  |p5|  |  |m7|  |p1|  |"},
    {"F\u266Fm7",       "  |p5|  |  |m7|  |p1|  |  |m3|  |  |"},
    {"C\u266E",         "p1|  |  |  |M3|  |  |p5|  |  |  |  |"},
    {"D/F\u266F",       "  |  |m6|  |  |  |p1|  |  |m3|  |  |"},
    {"C7(\u266D9)",     "p1|m2|  |  |M3|  |  |p5|  |  |m7|  |"},
    {"C7(\u266F11)",    "p1|  |  |  |M3|  |tt|p5|  |  |m7|  |"},
    {"C7(\u266E9)",     "p1|  |M2|  |M3|  |  |p5|  |  |m7|  |"},
    {"\uFF23\uFF4D\uFF17", Min7},
    {"\uFF27\uFF17\uFF08\u266D\uFF19\uFF09", "  |  |p5|  |  |m7|  |p1|m2|  |  |M3|"},
    {"C\u3000on\u3000E", "m6|  |  |  |p1|  |  |m3|  |  |  |  |"},
    // the spellings over a bass, under and over a lower chord
    {"Cmaj7/E",         "m6|  |  |  |p1|  |  |m3|  |  |  |p5|"},
    {"C\u03947 on E",   "m6|  |  |  |p1|  |  |m3|  |  |  |p5|"},
    {"C6/9/E",          "m6|  |m7|  |p1|  |  |m3|  |p4|  |  |"},
    {"Co/E",            "m6|  |  |M7|p1|  |M2|  |  |  |  |  |"},
    {"Dmin/G7",         "  |  |p5|  |  |m7|  |p1|  |M2|  |M3|"},
    {"D/G7sus",         "p4|  |p5|  |  |m7|M7|p1|  |M2|  |  |"},
    {"Fmaj7/G",         "p4|  |  |  |M6|m7|  |p1|  |M2|  |  |"},
    {"Bbmaj7",          "  |  |M3|  |  |p5|  |  |  |M7|p1|  |"},
    // with tensions
    {"Cmaj7(9)",        M7_9},
    {"C\u03949(#11)",   "p1|  |M2|  |M3|  |tt|p5|  |  |  |M7|"},
    {"CmMaj7(9)",       "p1|  |M2|m3|  |  |  |p5|  |  |  |M7|"},
    {"Cmin7(9)",        "p1|  |M2|m3|  |  |  |p5|  |  |m7|  |"},
    {"C+7(b9)",         "p1|m2|  |  |M3|  |  |  |m6|  |m7|  |"},
    {"C\u00F8(11)",     "p1|  |  |m3|  |p4|tt|  |  |  |m7|  |"},
    {"C\u00B0(b13)",    "p1|  |  |m3|  |  |tt|  |m6|  |  |  |"},
    {"Csus(b9)",        "p1|m2|  |  |  |p4|  |p5|  |  |  |  |"},
    {"C7sus2(13)",      "p1|  |M2|  |  |  |  |p5|  |M6|m7|  |"},
    // with omits
    {"Cmaj7omit5",      "p1|  |  |  |M3|  |  |  |  |  |  |M7|"},
    {"Cmaj7omit3",      "p1|  |  |  |  |  |  |p5|  |  |  |M7|"},
    {"Cmin7omit3",      "p1|  |  |  |  |  |  |p5|  |  |m7|  |"},
    {"Cmin7omit5",      "p1|  |  |m3|  |  |  |  |  |  |m7|  |"},
    {"Co7omit1",        "  |  |  |m3|  |  |tt|  |  |M6|  |  |"},
    {"C+omit1",         "  |  |  |  |M3|  |  |  |m6|  |  |  |"},
};
// clang-format on

// What stays as it was beside the spellings: "on" is no diminished "o", a "-" after a digit is a
// flat, and the conventions of this program keep their readings.
// clang-format off
constexpr SpellingCase kKept[] = {
    {"Con E",  "m6|  |  |  |p1|  |  |m3|  |  |  |  |"},
    {"ConE",   "m6|  |  |  |p1|  |  |m3|  |  |  |  |"},
    {"A7-9",   "  |M3|  |  |p5|  |  |m7|  |p1|m2|  |"},
    {"C-7",    Min7},
    {"Cdim",   Dim7},
    {"C9",     "p1|  |M2|  |M3|  |  |p5|  |  |  |  |"},
    {"C7omit3", "p1|  |  |  |  |  |  |p5|  |  |m7|  |"},
};
// clang-format on

TEST(LeadSheetSpellings, ReadAsChartsMeanThem)
{
    // An empty catalogue is enough, as the entries are all chords and none asks for a scale.
    const ScaleCatalogue none = ScaleCatalogue::FromText("");
    // The spans give two arrays of different lengths one type, so that a single loop can run over
    // both.
    for (const auto& table : {std::span<const SpellingCase>(kSpellings), std::span<const SpellingCase>(kKept)})
        for (const auto& [entry, row] : table) {
            SCOPED_TRACE(entry);
            // With a bass, labels count from the bass: in "Cmaj7/E" E is p1 in cell 4, G is m3, B
            // is p5 and C, eight semitones above E, is m6 in cell 0. In "C6/9/E" the first slash
            // belongs to the quality and only the second brings the bass.
            EXPECT_EQ(EvaluateChordText(none, entry).row, row);
        }
}

// The test's account of the spellings covers the table, but for the two that read so before, and
// leaves the kept readings out.
TEST(LeadSheetSpellings, AreTheOnesTheReferenceRowsSkip)
{
    for (const auto& [entry, row] : kSpellings) {
        const std::string_view text = entry;
        // The helper's list has "aug7" and "7aug" but no bare "aug", and nothing in it matches
        // "#5", so it answers false for both.
        if (text == "Caug" || text == "C7#5") continue;
        // Inside tonvista the name testing finds tonvista::testing, the helper's namespace, before
        // GoogleTest's own. A spelling added to the table also needs to be covered by the helper,
        // or this line fails.
        EXPECT_TRUE(testing::UsesLeadSheetSpelling(entry)) << entry;
    }
    // "Con E" and "C7omit3" pass because the helper skips an "o" followed by "n" or "m".
    for (const auto& [entry, row] : kKept) EXPECT_FALSE(testing::UsesLeadSheetSpelling(entry)) << entry;
}

// The quality comes without its root. Forms the parser already reads return unchanged: "7+5" keeps
// its plus because a digit follows, while the plus of "7+" becomes "(#5)". In "dimomit1" the "o"
// of the omit must not be taken for a diminished sign.
TEST(ChartQuality, WritesTheFormTheParserReads)
{
    // clang-format off
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"maj7", "M7"},      {"\u0394", "M7"},        {"maj9", "M7(9)"},   {"M13", "M7(13)"},
        {"m(maj7)", "mM7"},  {"-\u03947", "mM7"},     {"min7b5", "m7b5"},  {"o", "m(b5)"},
        {"\u00B07", "dim7"}, {"\u00F8", "m7(b5)"},    {"+", "aug"},        {"+7", "7(#5)"},
        {"7+", "7(#5)"},     {"7aug", "7(#5)"},       {"sus", "sus4"},     {"7sus", "7sus4"},
        {"6/9", "69"},       {"m7", "m7"},            {"7+5", "7+5"},      {"dimomit1", "dimomit1"},
        {"mM7(b5,#9,b13)omit1", "mM7(b5,#9,b13)omit1"},
    };
    // clang-format on
    for (const auto& [quality, chart] : kCases) EXPECT_EQ(ChartQuality(quality), chart) << quality;
}

TEST(PlainEntryText, ReplacesFullWidthFormsAndMusicSigns)
{
    // Each of the six signs takes three bytes in UTF-8 and one afterwards, so byte offsets into
    // the typed text do not fit the plain one.
    EXPECT_EQ(PlainEntryText("\uFF27\uFF17\uFF08\u266D\uFF19\uFF09"), "G7(b9)");
    EXPECT_EQ(PlainEntryText("\uFF23\u3000\uFF4F\uFF4E\u3000\uFF25"), "C on E");
    EXPECT_EQ(PlainEntryText("F\u266Fm7/B\u266D"), "F#m7/Bb");
    // The natural sign has no plain counterpart and is dropped: a natural ninth is simply "9".
    EXPECT_EQ(PlainEntryText("C7(\u266E9)"), "C7(9)");
    EXPECT_EQ(PlainEntryText("C\u00F8"), "C\u00F8");  // no plain form: the parser reads it
    EXPECT_EQ(PlainEntryText("Dm7"), "Dm7");
}

// A scale's key is looked up as it was written: the catalogue may name a scale with any character.
TEST(LeadSheetSpellings, LeaveAScalesKeyAsWritten)
{
    // The flat sign is part of the key. If it were replaced by "b" before the lookup, "scBbBlues"
    // would not match this line.
    const ScaleCatalogue catalogue =
        ScaleCatalogue::FromText(">sample\nscB\u266DBlues\np1|  |  |m3|  |p4|tt|p5|  |  |m7|  |\n");
    // The space after "sc" is not in the catalogue's key, so the lookup has to ignore it while
    // keeping the flat sign.
    const Evaluation found = EvaluateChordText(catalogue, "Csc B\u266DBlues");
    EXPECT_EQ(found.row, "p1|  |  |m3|  |p4|tt|p5|  |  |m7|  |");
    EXPECT_FALSE(ReadChordText("Csc B\u266DBlues").said);
}

TEST(TransposeText, MovesAUnicodeRootAsItsPlainForm)
{
    // The flat sign has to count as part of the root: 10 + 1 = 11, "B". Taken as "B" alone, the
    // root would move to C.
    EXPECT_EQ(TransposeText("B\u266D7", +1), "B7");
    // The quality comes out in plain characters too, not only the moved root; 0 - 1 wraps to 11.
    EXPECT_EQ(TransposeText("\uFF23\uFF4D\uFF17", -1), "Bm7");
}

}  // namespace
}  // namespace tonvista

namespace tonvista {
namespace {

// Rows that only respell an entry leave out the last two fields; the defaults then demand that no
// convention and no other reading is reported.
struct ReadingCase {
    const char* entry;
    const char* readAs;
    // Compared in order: the bass comes first, a tension last, and a note shared by both chords
    // once. "D/G7sus" lists G, C, D, F and then only F# and A of the upper triad.
    std::vector<std::string> notes;
    ChordReading::Convention convention = ChordReading::Convention::None;
    std::string otherReading = "";
};

// Two kinds of entry are reported: spellings rewritten to the program's form, and texts with a
// second common meaning. "C9" is read without a seventh, so the other reading "C7(9)" is given as
// well; "Cdim" is read with one, so the triad "Cm(b5)" is.
TEST(ReadChordText, SaysHowASpellingOrAConventionWasRead)
{
    using enum ChordReading::Convention;
    // clang-format off
    const ReadingCase cases[] = {
        {"Cmaj7",      "CM7",     {"C", "E", "G", "B"}},
        {"cmaj7",      "CM7",     {"C", "E", "G", "B"}},
        {"Bbmaj7",     "BbM7",    {"Bb", "D", "F", "A"}},
        {"F\u266Fm7",  "F#m7",    {"F#", "A", "C#", "E"}},
        {"C\u00F8",    "Cm7(b5)", {"C", "Eb", "Gb", "Bb"}},
        {"C+7",        "C7(#5)",  {"C", "E", "G#", "Bb"}},
        {"Cmaj7/E",    "CM7/E",   {"E", "C", "G", "B"}},
        {"D/G7sus",    "D/G7sus4", {"G", "C", "D", "F", "F#", "A"}},
        {"C6/9",       "C69",     {"C", "E", "G", "A", "D"}},
        {"C9",         "C(9)",    {"C", "E", "G", "D"}, LoneTension, "C7(9)"},
        {"Cm11",       "Cm(11)",  {"C", "Eb", "G", "F"}, LoneTension, "Cm7(11)"},
        {"Cdim",       "Cdim7",   {"C", "Eb", "Gb", "A"}, BareDim, "Cm(b5)"},
        {"Cmin9",      "Cm(9)",   {"C", "Eb", "G", "D"}, LoneTension, "Cm7(9)"},
    };
    // clang-format on
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.entry);
        const ChordReading reading = ReadChordText(c.entry);
        EXPECT_TRUE(reading.said);
        EXPECT_EQ(reading.readAs, c.readAs);
        EXPECT_EQ(reading.notes, c.notes);
        EXPECT_EQ(reading.convention, c.convention);
        EXPECT_EQ(reading.otherReading, c.otherReading);
    }
    // The table leaves out the tension's number and the dominant flag, so they are checked here.
    // "C9" is dominant and "Cm9" is not, in line with their other readings, C7(9) and Cm7(9).
    EXPECT_EQ(ReadChordText("C9").tension, 9);
    EXPECT_TRUE(ReadChordText("C9").dominant);
    EXPECT_FALSE(ReadChordText("Cm9").dominant);
    EXPECT_EQ(ReadChordText("C13").tension, 13);
}

// A tension in parentheses, after "add" or beside a written seventh leaves nothing to explain,
// unlike the bare "C9". Scales, note lists, the empty text and the unreadable "H7" are silent too,
// so a caller should test said before using the other fields.
TEST(ReadChordText, HasNothingToSayAboutALiteralReading)
{
    for (const char* entry : {"Dm7", "G7", "CM7", "C7(9)", "Cadd9", "C(9)", "Cdim7", "C on E", "DscDorian", "C,E,G",
                              "H7", "", "Cm7b5", "C7sus4", "Caug"}) {
        SCOPED_TRACE(entry);
        EXPECT_FALSE(ReadChordText(entry).said);
    }
}

}  // namespace
}  // namespace tonvista
