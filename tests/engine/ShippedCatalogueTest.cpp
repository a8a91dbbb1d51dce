/*
 * Checks the shipped scale catalogue three ways: as raw bytes, as name and pattern lines, and as
 * music. Entries() pairs up the lines of Shipped() once, and the tests after it read that shared
 * list, while FindEntry picks single scales from it by key. For the musical checks a pattern
 * becomes a set of twelve tones, which is rotated or altered to derive one scale from another and
 * then printed as text for comparison. The Ionian row is spelled out in full, and two tables of
 * relations tie the other scales to it, directly or through one another.
 */
#include "engine/ScaleCatalogue.h"
#include "tests/engine/Catalogues.h"

#include <gtest/gtest.h>

#include <bitset>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tonvista {
namespace {

using namespace test;

using Tones = std::bitset<CellCount>;

struct Entry {
    // Spelled as in the file, and empty if the line has no "sc" in either case.
    std::string key;  // the "sc..." word of the name line
    // Zero-based index into Shipped().Lines().
    std::size_t nameLine;
    // Empty if the name line is the last line.
    std::string pattern;
};

std::string Lowered(std::string_view text)
{
    // Only ASCII capitals change, one byte for one byte. The bytes of Japanese text stay as they
    // are, and an offset found in the lowered copy also fits the original.
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

std::string RawShippedFile()
{
    // Binary mode keeps carriage returns that a text-mode read on Windows would drop. A file that
    // can't be opened gives an empty string.
    std::ifstream in(TONVISTA_SHIPPED_CATALOGUE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every line that is neither blank nor a comment is a name line, and the line under it its pattern.
const std::vector<Entry>& Entries()
{
    // Built on the first call and unchanged afterwards, so the pointers that FindEntry returns
    // stay valid between calls.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> found;
        const std::vector<std::string>& lines = Shipped().Lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            const std::size_t at = Lowered(lines[i]).find("sc");
            // The key runs from "sc" to the next space: "scMajor  the major scale" gives
            // "scMajor". With no space after it, the count is still larger than what is left, and
            // substr stops at the end of the line.
            const std::string key = at == std::string::npos ? "" : lines[i].substr(at, lines[i].find(' ', at) - at);
            found.push_back({key, i, i + 1 < lines.size() ? lines[i + 1] : ""});
            // Steps over the pattern, which would otherwise be read as the next name line.
            ++i;
        }
        return found;
    }();
    return entries;
}

// Compares whole keys with their case, unlike LookupScale. The first of two equal keys wins, and
// an unknown key gives null, which callers must test before use.
const Entry* FindEntry(std::string_view key)
{
    for (const Entry& entry : Entries()) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

int HomeCell(std::string_view label)
{
    // "M3" is found at offset 12, so its cell is 4. A text that is no interval label gives -1.
    for (int cell = 0; cell < CellCount; ++cell) {
        if (FullIntervalRow.substr(cell * CellWidth, 2) == label) return cell;
    }
    return -1;
}

Tones TonesOf(std::string_view row)
{
    Tones tones;
    // Only cells with their full width count, so a short row is read as far as it goes. Any label
    // that isn't blank sets its cell, even a wrong one; the labels themselves are checked in
    // EveryPatternIsAWellFormedRow.
    for (int cell = 0; cell < CellCount && (cell + 1) * CellWidth <= int(row.size()); ++cell) {
        if (row.substr(cell * CellWidth, 2) != "  ") tones.set(cell);
    }
    return tones;
}

// The tones of a scale heard from its degree-th tone (1 is the root itself).
Tones ModeOf(Tones parent, int degree)
{
    // Counts sounding tones, not cells: degree 2 of Ionian (0 2 4 5 7 9 11) is cell 2. If the
    // parent has fewer tones than the degree, root stays -1 and the result is empty.
    int root = -1;
    for (int cell = 0, seen = 0; cell < CellCount && root < 0; ++cell) {
        if (parent[cell] && ++seen == degree) root = cell;
    }
    Tones mode;
    for (int cell = 0; cell < CellCount && root >= 0; ++cell) {
        // Moves the new root to cell 0 and wraps the tones below it to the top. With root 2, cell
        // 0 becomes 10 and cell 4 becomes 2, so Ionian turns into 0 2 3 5 7 9 10, the Dorian mode.
        // Adding CellCount keeps the remainder from being negative.
        if (parent[cell]) mode.set((cell - root + CellCount) % CellCount);
    }
    return mode;
}

std::string Cells(Tones tones)
{
    // Two characters for each cell without the bars, so that a failed comparison shows which tones
    // differ.
    std::string text;
    for (int cell = 0; cell < CellCount; ++cell)
        text += tones[cell] ? FullIntervalRow.substr(cell * CellWidth, 2) : "  ";
    return text;
}

TEST(ShippedCatalogue, IsUtf8WithUnixLineEndsAndNoByteOrderMark)
{
    const std::string raw = RawShippedFile();
    // Must come first, since an empty text would pass the next two checks.
    ASSERT_FALSE(raw.empty());
    EXPECT_FALSE(raw.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(raw.find('\r'), std::string::npos);
    EXPECT_TRUE(raw.ends_with('\n'));
    // Read back byte for byte: the text was not taken for Shift-JIS.
    for (const Entry& entry : Entries()) {
        SCOPED_TRACE(entry.key);
        // The added line end makes the match reach the end of the line, so a name cut short is not
        // accepted.
        EXPECT_NE(raw.find(Shipped().Lines()[entry.nameLine] + "\n"), std::string::npos);
    }
}

TEST(ShippedCatalogue, HoldsOnlyCommentsAndEntriesWithOneKeyEach)
{
    // A lower bound, so that the loops over Entries() can't pass by having almost nothing to
    // check.
    ASSERT_GE(Entries().size(), 40u);
    for (const Entry& entry : Entries()) {
        const std::string& nameLine = Shipped().Lines()[entry.nameLine];
        SCOPED_TRACE(nameLine);
        // An empty key would satisfy starts_with, hence the length test, which also refuses a bare
        // "sc". A key that was found further along the line fails starts_with.
        EXPECT_TRUE(entry.key.size() > 2 && nameLine.starts_with(entry.key));
        // A second "sc" in the description could be matched by a key typed in part.
        const std::string lowered = Lowered(nameLine);
        // The search starts at 1 to pass over the key's own "sc". A word such as "descending" in
        // the description would fail here.
        EXPECT_EQ(lowered.find("sc", 1), std::string::npos);
    }
}

TEST(ShippedCatalogue, EveryKeyFindsItsOwnLine)
{
    for (const Entry& entry : Entries()) {
        SCOPED_TRACE(entry.key);
        for (const std::string& key : {entry.key, Lowered(entry.key), entry.key + "/Bb"}) {
            const ScaleLookup lookup = LookupScale(Shipped(), key);
            // Comparing the whole name line shows which entry was found. A key that begins another
            // key has to stand before it in the file: with "scMajorPentatonic" first, a request
            // for "scMajor" would find the pentatonic.
            EXPECT_EQ(lookup.status, "Tonvista - スケール名 : " + Shipped().Lines()[entry.nameLine]);
            EXPECT_EQ(lookup.pattern, entry.pattern);
        }
    }
}

TEST(ShippedCatalogue, EveryPatternIsAWellFormedRow)
{
    for (const Entry& entry : Entries()) {
        SCOPED_TRACE(entry.key + " " + entry.pattern);
        // Fatal, because the loop below indexes the pattern up to its last cell.
        ASSERT_EQ(entry.pattern.size(), std::size_t(RowLength));
        for (int cell = 0; cell < CellCount; ++cell) {
            // A view of the entry's own text; substr on the std::string would return a temporary
            // and leave the view dangling.
            const std::string_view text = std::string_view(entry.pattern).substr(cell * CellWidth, 2);
            EXPECT_EQ(entry.pattern[cell * CellWidth + 2], '|') << "cell " << cell;
            if (text != "  ") {
                // A label must stand in its own cell: "m3" in cell 4 fails, since its home is 3.
                EXPECT_EQ(HomeCell(text), cell) << "cell " << cell;
            }
        }
        EXPECT_TRUE(entry.pattern.starts_with("p1|"));
    }
}

TEST(ShippedCatalogue, OpensWithTheIonianModeWithTheMajorSteps)
{
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(Entries().empty());
    EXPECT_EQ(Entries().front().key, "scIonian");
    // Whole, whole, half, whole, whole, whole, half.
    EXPECT_EQ(Cells(TonesOf(Entries().front().pattern)), "p1  M2  M3p4  p5  M6  M7");
    // A bare "sc" finds the first scale.
    EXPECT_EQ(LookupScale(Shipped(), "sc").pattern, Entries().front().pattern);
}

struct ModeCase {
    const char* key;
    const char* parent;
    // Counted from 1 over the parent's tones.
    int degree;
};

// Modes are their parent scale heard from one of its tones.
// clang-format off
constexpr ModeCase kModeCases[] = {
    {"scMajor",               "scIonian",              1},
    {"scDorian",              "scIonian",              2},
    {"scPhrygian",            "scIonian",              3},
    {"scLydian",              "scIonian",              4},
    {"scMixolydian",          "scIonian",              5},
    {"scAeolian",             "scIonian",              6},
    {"scMinor",               "scIonian",              6},
    {"scLocrian",             "scIonian",              7},
    {"scDorianb2",            "scMelodicMinor",        2},
    {"scLydianAugmented",     "scMelodicMinor",        3},
    {"scLydianDominant",      "scMelodicMinor",        4},
    {"scMixolydianb6",        "scMelodicMinor",        5},
    {"scLocrianNatural2",     "scMelodicMinor",        6},
    {"scAltered",             "scMelodicMinor",        7},
    {"scLocrianNatural6",     "scHarmonicMinor",       2},
    {"scIonianAugmented",     "scHarmonicMinor",       3},
    {"scDorianSharp4",        "scHarmonicMinor",       4},
    {"scPhrygianDominant",    "scHarmonicMinor",       5},
    {"scLydianSharp2",        "scHarmonicMinor",       6},
    {"scAlteredbb7",          "scHarmonicMinor",       7},
    {"scDiminishedHalfWhole", "scDiminishedWholeHalf", 2},
    {"scDiminishedWholeHalf", "scDiminishedWholeHalf", 3},  // repeats every minor third
    {"scAugmented",           "scAugmented",           3},  // repeats every major third
    {"scWholeTone",           "scWholeTone",           2},
    {"scYonanukiMajor",       "scMajorPentatonic",     1},
    {"scEgyptian",            "scMajorPentatonic",     2},
    {"scYo",                  "scMajorPentatonic",     4},
    {"scMinorPentatonic",     "scMajorPentatonic",     5},
    {"scMinyo",               "scMajorPentatonic",     5},
    {"scYonanukiMinor",       "scHirajoshi",           1},
    {"scIwato",               "scHirajoshi",           2},
    {"scIn",                  "scHirajoshi",           4},
};
// clang-format on

// Scales that are another scale with tones taken away ("-p4") or added ("+M7").
struct ChangeCase {
    const char* key;
    const char* base;
    // Words separated by spaces, each a sign followed directly by an interval label.
    const char* changes;
};

// clang-format off
constexpr ChangeCase kChangeCases[] = {
    {"scMelodicMinor",        "scIonian",          "-M3 +m3"},
    {"scHarmonicMinor",       "scAeolian",         "-m7 +M7"},
    {"scHarmonicMajor",       "scIonian",          "-M6 +m6"},
    {"scWholeTone",           "scLydianAugmented", "-M6 -M7 +m7"},
    {"scDiminishedWholeHalf", "scLocrianNatural2", "-m7 +M6 +M7"},
    {"scAugmented",           "scHarmonicMinor",   "-M2 -p4 +M3"},
    {"scChromatic",           "scIonian",          "+m2 +m3 +tt +m6 +m7"},
    {"scMajorPentatonic",     "scIonian",          "-p4 -M7"},
    {"scBlues",               "scMinorPentatonic", "+tt"},
    {"scMajorBlues",          "scMajorPentatonic", "+m3"},
    {"scBebopDominant",       "scMixolydian",      "+M7"},
    {"scBebopMajor",          "scIonian",          "+m6"},
    {"scBebopDorian",         "scDorian",          "+M3"},
    {"scBebopMelodicMinor",   "scMelodicMinor",    "+m6"},
    {"scHungarianMinor",      "scHarmonicMinor",   "-p4 +tt"},
    {"scHungarianMajor",      "scLydianDominant",  "-M2 +m3"},
    {"scDoubleHarmonic",      "scHarmonicMajor",   "-M2 +m2"},
    {"scNeapolitanMinor",     "scHarmonicMinor",   "-M2 +m2"},
    {"scNeapolitanMajor",     "scMelodicMinor",    "-M2 +m2"},
    {"scPersian",             "scDoubleHarmonic",  "-p5 +tt"},
    {"scEnigmatic",           "scWholeTone",       "-M2 +m2 +M7"},
    {"scPrometheus",          "scLydianDominant",  "-p5"},
    {"scHirajoshi",           "scAeolian",         "-p4 -m7"},
    {"scInsen",               "scPhrygian",        "-m3 -m6"},
    {"scKumoi",               "scDorian",          "-p4 -m7"},
    {"scRyukyu",              "scIonian",          "-M2 -M6"},
};
// clang-format on

Tones Changed(Tones tones, std::string_view changes)
{
    std::istringstream words{std::string(changes)};
    for (std::string word; words >> word;) {
        const int cell = HomeCell(std::string_view(word).substr(1));
        EXPECT_GE(cell, 0) << word;
        // An ASSERT can't be used in a function that returns a value, so an unknown label is
        // reported above and skipped here, before it can index the set with -1.
        if (cell < 0) continue;
        // A tone taken away must be there and a tone added must not. For "-M3 +m3" on Ionian, cell
        // 4 is set and cell 3 is clear, so both pass and the melodic minor comes out. This catches
        // a change that would do nothing.
        EXPECT_EQ(tones[cell], word[0] == '-') << word << ": nothing to take away or already there";
        tones.set(cell, word[0] == '+');
    }
    return tones;
}

TEST(ShippedCatalogue, ModesAreTheirParentHeardFromOneOfItsTones)
{
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(std::string(c.key) + " = degree " + std::to_string(c.degree) + " of " + c.parent);
        const Entry* mode = FindEntry(c.key);
        const Entry* parent = FindEntry(c.parent);
        // Both pointers are used on the next line, so a key missing from the catalogue ends the
        // test here.
        ASSERT_TRUE(mode && parent);
        EXPECT_EQ(Cells(TonesOf(mode->pattern)), Cells(ModeOf(TonesOf(parent->pattern), c.degree)));
    }
}

TEST(ShippedCatalogue, ScalesMadeByChangingTonesOfAnotherMatchIt)
{
    for (const ChangeCase& c : kChangeCases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.base + " " + c.changes);
        const Entry* scale = FindEntry(c.key);
        const Entry* base = FindEntry(c.base);
        ASSERT_TRUE(scale && base);
        EXPECT_EQ(Cells(TonesOf(scale->pattern)), Cells(Changed(TonesOf(base->pattern), c.changes)));
    }
}

// A scale added to the file gets a relation above, so that its row is checked too.
TEST(ShippedCatalogue, EveryScaleIsCheckedAgainstAnother)
{
    // Ionian needs no relation, as its tones are written out in its own test. This test asks only
    // that a key be listed: a scale given as a mode of itself, such as scAugmented, proves just
    // its symmetry there and depends on its row in kChangeCases for its actual tones.
    std::set<std::string> checked = {"scIonian"};
    for (const ModeCase& c : kModeCases) checked.insert(c.key);
    for (const ChangeCase& c : kChangeCases) checked.insert(c.key);
    for (const Entry& entry : Entries()) {
        EXPECT_TRUE(checked.count(entry.key)) << entry.key << " has no relation to another scale";
    }
}

}  // namespace
}  // namespace tonvista
