#include "engine/Evaluation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ChordReading.h"
#include "tests/engine/LeadSheetSpellings.h"

namespace tonvista {
namespace {

constexpr std::string_view kSampleCatalogue =
    ">sample\r\n"
    "scDorian\r\n"
    "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\r\n"
    "scMixolydian\r\n"
    "p1|  |M2|  |M3|p4|  |p5|  |M6|m7|  |\r\n";

constexpr const char* kAskForName = "Tonvista - scに続けてスケール名を入力 [例]DscDorian";
constexpr const char* kUndefined = "Tonvista - [エラー]未定義のスケールです Scale.txt参照";
constexpr const char* kFoundDorian = "Tonvista - スケール名 : scDorian";

class EvaluateChordTextTest : public ::testing::Test {
protected:
    ScaleCatalogue sample = ScaleCatalogue::FromText(kSampleCatalogue);
};

struct EntryCase {
    const char* text;
    const char* row;
};

// Absolute rows: cell 0 is C. Recorded before the parser knew the spellings of lead sheets: an entry
// that holds one reads as tests/engine/LeadSheetTest.cpp sets out, every other one its row here.
// clang-format off
constexpr EntryCase kChordCases[] = {
    {"",             "p1|  |  |  |M3|  |  |p5|  |  |  |  |"},
    {"C",            "p1|  |  |  |M3|  |  |p5|  |  |  |  |"},
    {"Dm7",          "m7|  |p1|  |  |m3|  |  |  |p5|  |  |"},
    {"C7sus4",       "p1|  |  |  |  |p4|  |p5|  |  |m7|  |"},
    {"F#m7",         "  |p5|  |  |m7|  |p1|  |  |m3|  |  |"},
    {"Gbm7",         "  |p5|  |  |m7|  |p1|  |  |m3|  |  |"},
    {"Cb",           "  |  |  |M3|  |  |p5|  |  |  |  |p1|"},   // C flat is B
    {"Cb5",          "  |  |  |M3|  |  |p5|  |  |  |  |p1|"},   // now the power chord on C flat
    {"Ab(9,#11)",    "M3|  |tt|p5|  |  |  |  |p1|  |M2|  |"},
    // slash and on-chords: every tone named from the bass
    {"C/E",          "m6|  |  |  |p1|  |  |m3|  |  |  |  |"},
    {"ConE",         "m6|  |  |  |p1|  |  |m3|  |  |  |  |"},
    {"C on E",       "m6|  |  |  |p1|  |  |m3|  |  |  |  |"},
    {"D/F#",         "  |  |m6|  |  |  |p1|  |  |m3|  |  |"},
    {"D/Gb",         "  |  |m6|  |  |  |p1|  |  |m3|  |  |"},
    {"G/Bb",         "  |  |M3|  |  |  |  |M6|  |  |p1|m2|"},   // the bass sounds though no chord tone
    {"Dm7/G",        "p4|  |p5|  |  |m7|  |p1|  |M2|  |  |"},
    {"C/",           "p1|  |  |  |M3|  |  |p5|  |  |  |  |"},
    {"CmM7(b5,#9,b13)omit1/C", "p1|  |  |m3|  |  |tt|  |m6|  |  |M7|"},
    // upper structures over a lower chord
    {"Abm/G7",       "  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|"},
    {"E/Bb7",        "  |  |M3|  |tt|p5|  |  |m7|  |p1|m2|"},
    {"E/Bb",         "  |  |  |  |tt|  |  |  |m7|  |p1|m2|"},
    {"D/F#m",        "  |p5|m6|  |  |  |p1|  |  |m3|  |  |"},
    {"AbmonG7",      "  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|"},   // "on" means "/" here too
    {"DonF#m",       "  |p5|m6|  |  |  |p1|  |  |m3|  |  |"},
    // roots that read as C, and "on" that is not an on-chord
    {"H7",           "p1|  |  |  |M3|  |  |p5|  |  |m7|  |"},
    {"Cdimon",       "p1|  |  |m3|  |  |tt|  |  |M6|  |  |"},
};
// clang-format on

TEST_F(EvaluateChordTextTest, TurnsChordsIntoAbsoluteRowsWithoutStatus)
{
    for (const auto& [text, row] : kChordCases) {
        SCOPED_TRACE(text);
        const Evaluation result = EvaluateChordText(sample, text);
        EXPECT_TRUE(result.statuses.empty());
        if (testing::UsesLeadSheetSpelling(text)) continue;
        EXPECT_EQ(result.row, row);
    }
}

struct ScaleCase {
    const char* text;
    const char* row;
    std::vector<std::string> statuses;
};

TEST_F(EvaluateChordTextTest, LooksUpScalesAndReportsEachLookUp)
{
    const std::string modeGuide(ModeGuideRow);
    // clang-format off
    const ScaleCase cases[] = {
        {"DscDorian",    "m7|  |p1|  |M2|m3|  |p4|  |p5|  |M6|", {kFoundDorian}},
        {"Dsc dor",      "m7|  |p1|  |M2|m3|  |p4|  |p5|  |M6|", {kFoundDorian}},
        {"EscDorian/Bb", "  |m3|M3|  |tt|  |m6|M6|  |M7|p1|m2|", {kFoundDorian}},
        {"Esc",          modeGuide.c_str(),                      {kAskForName}},
        {"ESC",          modeGuide.c_str(),                      {kAskForName}},
        {"C7/Dsc",       modeGuide.c_str(),                      {kAskForName}},
        // "sc/G" is not a bare "sc": its key, cut to "sc", finds the first scale
        {"Esc/G",        "  |tt|p5|  |M6|  |M7|p1|  |M2|  |M3|", {kAskForName}},
        {"Dsc/F",        "p5|  |M6|  |M7|p1|  |M2|  |M3|  |tt|", {kAskForName}},
        // a scale over a scale: two look-ups, reported in order
        {"DscDorian/Dsc", modeGuide.c_str(),                     {kFoundDorian, kAskForName}},
        // an unknown scale shows the catalogue's line 1, itself no row
        {"CscLydian",    "scDorian|  |  |  |  |  |  |  |  |  |", {kUndefined}},
        // a scale suffix keeps its "on"
        {"CscIonian",    "scDorian|  |  |  |  |  |  |  |  |  |", {kUndefined}},
    };
    // clang-format on
    for (const auto& [text, row, statuses] : cases) {
        SCOPED_TRACE(text);
        const Evaluation result = EvaluateChordText(sample, text);
        EXPECT_EQ(result.row, row);
        EXPECT_EQ(result.statuses, statuses);
    }
}

struct UnwordedCase {
    const char* text;
    std::vector<ScaleStatus::Kind> kinds;
    std::size_t nameLine;  // of the first look-up, when it names a scale
};

// The unworded statuses are the same look-ups, with the same row: worded, they are the captions.
TEST_F(EvaluateChordTextTest, UnwordedStatusesAreTheSameLookUps)
{
    using Kind = ScaleStatus::Kind;
    // clang-format off
    const UnwordedCase cases[] = {
        {"Dm7",           {},                            0},
        {"DscDorian",     {Kind::Named},                 1},
        {"GscMIXO/B",     {Kind::Named},                 3},
        {"Esc",           {Kind::AskForName},            0},
        {"DscDorian/Dsc", {Kind::Named, Kind::AskForName}, 1},
        {"CscLydian",     {Kind::Undefined},             0},
    };
    // clang-format on
    for (const auto& [text, kinds, nameLine] : cases) {
        SCOPED_TRACE(text);
        const UnwordedEvaluation unworded = EvaluateChordTextUnworded(sample, text);
        const Evaluation worded = EvaluateChordText(sample, text);
        EXPECT_EQ(unworded.row, worded.row);
        ASSERT_EQ(unworded.statuses.size(), kinds.size());
        ASSERT_EQ(worded.statuses.size(), kinds.size());
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            EXPECT_EQ(unworded.statuses[i].kind, kinds[i]);
            EXPECT_EQ(StatusText(sample, unworded.statuses[i]), worded.statuses[i]);
        }
        if (!kinds.empty() && kinds[0] == Kind::Named) {
            EXPECT_EQ(unworded.statuses[0].nameLine, nameLine);
        }
    }
}

// The evaluation in place is the unworded one without its allocations, and it says an entry may have
// a reading wherever ReadChordText has one: chords, readings, scales, note lists, upper structures,
// plain forms and texts that are no entry.
TEST_F(EvaluateChordTextTest, InPlaceIsTheUnwordedEvaluationAndKnowsWhereAReadingMayBe)
{
    // clang-format off
    const char* texts[] = {
        "", "C", "Dm7", "G7", "CM7", "F#m7b5", "Bbdim7", "Eaug", "C7sus4", "Am6", "C69", "Fadd9", "Bb13",
        "E7+5", "Ab(9,#11)", "G7(b9,b13)", "D7(#9)", "CmM7(b5,#9,b13)omit1", "Ebmaj7", "A7omit3", "D/F#",
        "ConE", "C on E", "G/B", "Dm7/G", "Abm/G7", "E/Bb7", "D/F#m", "F#/C7", "Cmaj7", "C9", "Cm9", "C11",
        "C13th", "Cm11", "C9sus4", "C9/E", "Cdim", "Cdim/E", "Cdim7", "Ab/G9", "Ab/Gdim", "Bb/Cm11",
        "Abmaj7/G7", "C6/9", "Cmin7", "Cmi7", "C5", "C+", "Co", "C^", "Cj7", "Csus", "C7aug", "c9", "cmaj7",
        "\uFF23\uFF4D\uFF17", "C\u0394", "C\u00B0", "Cmaj7\u3000", "C,E,G,Bb", "f#, a, c#, e", "C,C#,D",
        "DscDorian", "EscDorian/Bb", "Esc", "GscMixolydian", "Dsc/F", "DscDorian/Dsc", "CscLydian",
        "Cmaj7/DscDorian", "DscDorian/Cmaj7", "C9/Esc", "H7", "h9", "7", "-", "/C", "C/", "C//", "\t\n",
        "\xff\xfe/\x80",
    };
    // clang-format on
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const UnwordedEvaluation unworded = EvaluateChordTextUnworded(sample, text);
        const EvaluationInPlace inPlace = EvaluateInPlace(sample, text);
        EXPECT_EQ(inPlace.Row(), unworded.row);
        ASSERT_EQ(inPlace.statusCount, unworded.statuses.size());
        for (std::size_t i = 0; i < inPlace.statusCount; ++i) {
            EXPECT_EQ(inPlace.statuses[i].kind, unworded.statuses[i].kind);
            EXPECT_EQ(inPlace.statuses[i].nameLine, unworded.statuses[i].nameLine);
        }
        if (ReadChordText(text).said) {
            EXPECT_TRUE(inPlace.mayBeRead);
        }
    }
    // Chords written as the parser reads them have nothing to say, and are not read again.
    for (const char* text : {"Dm7", "G7", "CM7", "C7sus4", "Fadd9", "Bbdim7", "Abm/G7", "D/F#m", "DscDorian"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(EvaluateInPlace(sample, text).mayBeRead);
    }
}

TEST(EvaluateChordText, AfterAFailedLoadEveryLookUpIsUndefined)
{
    // The window keeps its hidden field's design text when Scale.txt cannot be read.
    const ScaleCatalogue memo = ScaleCatalogue::FromText("Memo1");
    const Evaluation named = EvaluateChordText(memo, "DscDorian");
    EXPECT_EQ(named.row, "");
    EXPECT_EQ(named.statuses, std::vector<std::string>{kUndefined});
    const Evaluation bare = EvaluateChordText(memo, "Dsc");
    EXPECT_EQ(bare.row, ModeGuideRow);
    EXPECT_EQ(bare.statuses, std::vector<std::string>{kUndefined});
    // An upper structure over a scale without a row has no row either.
    EXPECT_EQ(EvaluateChordText(memo, "C/DscDorian").row, "");
    EXPECT_EQ(EvaluateChordText(memo, "DscDorian/C7").row, "p1|  |  |  |M3|  |  |p5|  |  |m7|  |");
}

TEST(EvaluateChordText, EveryChordTextGivesAWellFormedRow)
{
    const ScaleCatalogue none;
    const char* texts[] = {"/",       "//",      "/#",        "C/#b",     "#",    "b",    "on",           "Con",
                           "C/on/on", "C/D/E/F", "Abm/G7/Bb", "C/Ebm7b5", "x/yb", "\t\n", "\xff\xfe/\x80"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string row = EvaluateChordText(none, text).row;
        ASSERT_EQ(row.size(), 36u);
        for (int i = 2; i < 36; i += 3) EXPECT_EQ(row[i], '|');
    }
}

TEST(ApplyBass, RenamesSoundingCellsFromTheBass)
{
    const std::string gMajor = "  |  |p5|  |  |  |  |p1|  |  |  |M3|";
    EXPECT_EQ(ApplyBass(gMajor, "Bb"), "  |  |M3|  |  |  |  |M6|  |  |p1|m2|");
    EXPECT_EQ(ApplyBass(gMajor, "B"), "  |  |m3|  |  |  |  |m6|  |  |  |p1|");
    EXPECT_EQ(ApplyBass(gMajor, ""), gMajor);
    EXPECT_EQ(ApplyBass("", "E"), "");
}

}  // namespace
}  // namespace tonvista
