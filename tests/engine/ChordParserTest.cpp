#include "engine/ChordParser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/detail/IndexedText.h"
#include "tests/engine/LeadSheetSpellings.h"

namespace tonvista {
namespace {

struct SuffixCase {
    const char* suffix;
    const char* row;
};

// Root-relative rows: cell 0 is the root. They were recorded before the parser knew the spellings of
// lead sheets; the texts that hold one (tests/engine/LeadSheetSpellings.h) read otherwise now, as
// tests/engine/LeadSheetTest.cpp sets out, and every other text still reads its row here.
// clang-format off
constexpr SuffixCase kSuffixCases[] = {
    // triads and what matches nothing
    {"",             "p1|  |  |  |M3|  |  |p5|  |  |  |  |"},
    {"M",            "p1|  |  |  |M3|  |  |p5|  |  |  |  |"},
    {"X",            "p1|  |  |  |M3|  |  |p5|  |  |  |  |"},
    {"m",            "p1|  |  |m3|  |  |  |p5|  |  |  |  |"},
    {"/E",           "p1|  |  |  |M3|  |  |p5|  |  |  |  |"},   // the bass is not the parser's
    {"m7/G",         "p1|  |  |m3|  |  |  |p5|  |  |m7|  |"},
    // sevenths and sixths
    {"7",            "p1|  |  |  |M3|  |  |p5|  |  |m7|  |"},
    {"M7",           "p1|  |  |  |M3|  |  |p5|  |  |  |M7|"},
    {"maj7",         "p1|  |  |m3|  |  |  |p5|  |  |m7|  |"},   // read letter by letter: now M7
    {"mM7",          "p1|  |  |m3|  |  |  |p5|  |  |  |M7|"},
    {"m7b5",         "p1|  |  |m3|  |  |tt|  |  |  |m7|  |"},
    {"6",            "p1|  |  |  |M3|  |  |p5|  |M6|  |  |"},
    {"69",           "p1|  |M2|  |M3|  |  |p5|  |M6|  |  |"},
    // suspensions: only the first character decides minor
    {"7sus4",        "p1|  |  |  |  |p4|  |p5|  |  |m7|  |"},
    {"msus4",        "p1|  |  |m3|  |  |  |p5|  |  |  |  |"},
    // every spelling of the ninth
    {"add9",         "p1|  |M2|  |M3|  |  |p5|  |  |  |  |"},
    {"9th",          "p1|  |M2|  |M3|  |  |p5|  |  |  |  |"},
    {"(9)",          "p1|  |M2|  |M3|  |  |p5|  |  |  |  |"},
    {"add9th",       "p1|  |M2|  |M3|  |  |p5|  |  |  |  |"},
    {"m9",           "p1|  |M2|m3|  |  |  |p5|  |  |  |  |"},   // a ninth implies no seventh
    {"13",           "p1|  |  |  |M3|  |  |p5|  |M6|  |  |"},
    {"11",           "p1|  |  |  |M3|p4|  |p5|  |  |  |  |"},
    // altered tensions only add: "7(#9)" keeps its major third
    {"7(9,#11,13)",  "p1|  |M2|  |M3|  |tt|p5|  |M6|m7|  |"},
    {"7(b9,#9,b13)", "p1|m2|  |m3|M3|  |  |p5|m6|  |m7|  |"},
    {"7(#9)",        "p1|  |  |m3|M3|  |  |p5|  |  |m7|  |"},
    {"7(b11,#13)",   "p1|  |  |  |M3|  |  |p5|  |  |m7|  |"},
    {"(b11)",        "p1|  |  |  |M3|  |  |p5|  |  |  |  |"},
    // minus and plus
    {"7-9",          "p1|m2|  |  |M3|  |  |p5|  |  |m7|  |"},
    {"-7",           "p1|  |  |m3|  |  |  |p5|  |  |m7|  |"},
    {"-",            "p1|  |  |m3|  |  |  |p5|  |  |  |  |"},
    {"7+5",          "p1|  |  |  |M3|  |  |  |m6|  |m7|  |"},
    {"+",            "p1|  |  |  |M3|  |  |p5|  |  |  |  |"},   // now the augmented triad
    {"7#5b5",        "p1|  |  |  |M3|  |tt|  |m6|  |m7|  |"},
    // whole-chord words replace what was read
    {"dim",          "p1|  |  |m3|  |  |tt|  |  |M6|  |  |"},
    {"dim7",         "p1|  |  |m3|  |  |tt|  |  |M6|  |  |"},
    {"aug",          "p1|  |  |  |M3|  |  |  |m6|  |  |  |"},
    {"aug7",         "p1|  |  |  |M3|  |  |  |m6|  |  |  |"},   // now with its seventh
    {"dimaug",       "p1|  |  |  |M3|  |  |  |m6|  |  |  |"},
    {"dimomit1",     "  |  |  |m3|  |  |tt|  |  |M6|  |  |"},
    // omit in any letter case, looked up after the rest
    {"7omit3",       "p1|  |  |  |  |  |  |p5|  |  |m7|  |"},
    {"m7omit3",      "p1|  |  |  |  |  |  |p5|  |  |m7|  |"},
    {"7omit5",       "p1|  |  |  |M3|  |  |  |  |  |m7|  |"},
    {"7OMIT5",       "p1|  |  |  |M3|  |  |  |  |  |m7|  |"},
    {"omit1",        "  |  |  |  |M3|  |  |p5|  |  |  |  |"},
    {"7omit",        "p1|  |  |  |M3|  |  |p5|  |  |m7|  |"},
    {"7omit9",       "p1|  |M2|  |M3|  |  |p5|  |  |m7|  |"},
    {"mM7(b5,#9,b13)omit1", "  |  |  |m3|  |  |tt|  |m6|  |  |M7|"},
};
// clang-format on

bool ReadsAsBefore(std::string_view suffix) { return !testing::UsesLeadSheetSpelling("C" + std::string(suffix)); }

// Every text without a lead-sheet spelling reads the row it read before those were known.
TEST(ParseChordSuffix, ReadsEachQualityToItsRootRelativeRow)
{
    for (const auto& [suffix, row] : kSuffixCases) {
        if (!ReadsAsBefore(suffix)) continue;
        SCOPED_TRACE(suffix);
        EXPECT_EQ(ParseChordSuffix(suffix), row);
    }
}

TEST(ParseChordSuffix, GivesAWellFormedRowForAnyText)
{
    const std::string texts[] = {
        std::string(300, '9'), std::string(50, '-') + "omit", "bn#n13111", std::string("\0\xff/", 3), "ononon", "sc"};
    for (const auto& text : texts) {
        const std::string row = ParseChordSuffix(text);
        ASSERT_EQ(row.size(), 36u) << text;
        for (int i = 2; i < 36; i += 3) EXPECT_EQ(row[i], '|') << text;
    }
}

// The parser keeps an index of where its characters stand only while its text is short; a longer one
// is searched plainly. Both ways must read a quality alike. The padding is a character that no rule
// looks for, after the quality, where it changes nothing but the length.
std::string Padded(std::string_view quality)
{
    return std::string(quality) + std::string(detail::IndexedText::kIndexedLength + 8, 'x');
}

TEST(ParseChordSuffix, ReadsALongTextAsItsShortForm)
{
    for (const auto& [suffix, row] : kSuffixCases) {
        if (!ReadsAsBefore(suffix)) continue;
        SCOPED_TRACE(suffix);
        EXPECT_EQ(ParseChordSuffix(Padded(suffix)), row);
    }
    // Texts that outgrow the index only as the natural tensions are marked.
    for (const char* suffix : {"7(9,9,9,9,9,9,9,9,9,9,11,13)", "(13,13,13,13,13,13,13,13)b9#9"}) {
        SCOPED_TRACE(suffix);
        EXPECT_EQ(ParseChordSuffix(Padded(suffix)), ParseChordSuffix(suffix));
    }
}

TEST(ParseChordSuffix, ReadsRandomLongTextsAsTheirShortForms)
{
    // Every character that some rule looks for, and a few that none does.
    constexpr std::string_view alphabet = "-+#bn13579M6su4agdimotOT(),x";
    std::mt19937 random(20261223);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1), length(0, 30);
    for (int i = 0; i < 20000; ++i) {
        std::string quality(length(random), ' ');
        for (char& c : quality) c = alphabet[pick(random)];
        if (quality == "5") continue;  // the power chord is a lone "5", which the padding is not
        ASSERT_EQ(ParseChordSuffix(Padded(quality)), ParseChordSuffix(quality)) << quality;
    }
}

}  // namespace
}  // namespace tonvista
