#include "engine/Theory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Evaluation.h"
#include "tests/engine/Catalogues.h"

namespace tonvista {
namespace {

using namespace test;

using Tones = std::bitset<CellCount>;

Tones TonesOf(std::string_view row)
{
    Tones tones;
    for (int cell = 0; cell < CellCount && (cell + 1) * CellWidth <= static_cast<int>(row.size()); ++cell)
        if (row.substr(cell * CellWidth, 2) != "  ") tones.set(cell);
    return tones;
}

bool Contains(const std::vector<std::string>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

struct NameCase {
    const char* name;
    const char* row;  // what a musician means by it, cell 0 being C
};

// A name of each family, checked by hand: it reads as what a musician means, and the program
// offers it for that row.
// clang-format off
constexpr NameCase kNameCases[] = {
    {"C",            "p1|  |  |  |M3|  |  |p5|  |  |  |  |"},
    {"Cm",           "p1|  |  |m3|  |  |  |p5|  |  |  |  |"},
    {"Cm(b5)",       "p1|  |  |m3|  |  |tt|  |  |  |  |  |"},   // the diminished triad
    {"Caug",         "p1|  |  |  |M3|  |  |  |m6|  |  |  |"},
    {"Csus4",        "p1|  |  |  |  |p4|  |p5|  |  |  |  |"},
    {"C5",           "p1|  |  |  |  |  |  |p5|  |  |  |  |"},   // the power chord
    {"C6",           "p1|  |  |  |M3|  |  |p5|  |M6|  |  |"},
    {"Cm6",          "p1|  |  |m3|  |  |  |p5|  |M6|  |  |"},
    {"C69",          "p1|  |M2|  |M3|  |  |p5|  |M6|  |  |"},
    {"Cadd9",        "p1|  |M2|  |M3|  |  |p5|  |  |  |  |"},
    {"C7",           "p1|  |  |  |M3|  |  |p5|  |  |m7|  |"},
    {"CM7",          "p1|  |  |  |M3|  |  |p5|  |  |  |M7|"},
    {"Cm7",          "p1|  |  |m3|  |  |  |p5|  |  |m7|  |"},
    {"CmM7",         "p1|  |  |m3|  |  |  |p5|  |  |  |M7|"},
    {"Cm7(b5)",      "p1|  |  |m3|  |  |tt|  |  |  |m7|  |"},   // half-diminished
    {"C#dim7",       "  |p1|  |  |m3|  |  |tt|  |  |M6|  |"},
    {"C7(#5)",       "p1|  |  |  |M3|  |  |  |m6|  |m7|  |"},
    {"C7sus4",       "p1|  |  |  |  |p4|  |p5|  |  |m7|  |"},
    {"C7(9)",        "p1|  |M2|  |M3|  |  |p5|  |  |m7|  |"},
    {"C7(b9)",       "p1|m2|  |  |M3|  |  |p5|  |  |m7|  |"},
    {"C7(#9)",       "p1|  |  |m3|M3|  |  |p5|  |  |m7|  |"},
    {"Cm7(9,11)",    "p1|  |M2|m3|  |p4|  |p5|  |  |m7|  |"},
    {"CM7(9,#11)",   "p1|  |M2|  |M3|  |tt|p5|  |  |  |M7|"},
    {"C7(9,#11,13)", "p1|  |M2|  |M3|  |tt|p5|  |M6|m7|  |"},
    {"C7(b9,b13)",   "p1|m2|  |  |M3|  |  |p5|m6|  |m7|  |"},
    {"C(9,#11)",     "p1|  |M2|  |M3|  |tt|p5|  |  |  |  |"},
    // slash names: every tone named from the bass
    {"C/E",          "m6|  |  |  |p1|  |  |m3|  |  |  |  |"},
    {"Am7/C",        "p1|  |  |  |M3|  |  |p5|  |M6|  |  |"},
    {"Gm7/C",        "p1|  |M2|  |  |p4|  |p5|  |  |m7|  |"},
    // upper structures over a dominant seventh
    {"D/C7",         "p1|  |M2|  |M3|  |tt|p5|  |M6|m7|  |"},
    {"Dbm/C7",       "p1|m2|  |  |M3|  |  |p5|m6|  |m7|  |"},
    {"Abm/G7",       "  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|"},
};
// clang-format on

TEST(ChordNames, OffersEachNameForTheRowItMeans)
{
    for (const auto& [name, row] : kNameCases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RowOf(name), row);
        EXPECT_TRUE(Contains(ChordNames(row), name));
    }
}

struct OrderCase {
    const char* entry;
    std::vector<std::string> names;  // best first
};

TEST(ChordNames, PutsTheNameOnTheBassFirstUnlessItNeedsThreeTensionsMore)
{
    // clang-format off
    const OrderCase cases[] = {
        // a sixth is a minor seventh over its third, and the other way round
        {"C6",         {"C6", "Am7/C"}},
        {"Am7/C",      {"C6", "Am7/C"}},
        // a minor sixth is a half-diminished chord over its third
        {"Cm6",        {"Cm6", "Am7(b5)/C"}},
        {"Am7(b5)/C",  {"Cm6", "Am7(b5)/C"}},
        // an upper structure after the plain name of what it sounds
        {"Abm/G7",     {"G7(b9,b13)", "Abm/G7"}},
        {"D/C7",       {"D/C7", "C7(9,#11,13)"}},   // three tensions against none
        {"Ab/C7",      {"C7(#9,b13)", "Ab/C7"}},
        {"Gb/C7",      {"C7(b9,#11)", "F#/C7"}},   // the tritone a raised 4th
        // shorter slash names first: no tension before a ninth
        {"Dm7",        {"Dm7", "F/D", "F6/D"}},
        {"F#m7",       {"F#m7", "A/F#", "A6/F#"}},
        // a diminished seventh over a bass a half step below it: each of its four roots, upward
        // from the bass
        {"E7(b9)",     {"E7(b9)", "Fdim7/E", "G#dim7/E", "Bdim7/E", "Ddim7/E"}},
    };
    // clang-format on
    for (const auto& [entry, names] : cases) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(ChordNames(RowOf(entry)), names);
    }
}

TEST(ChordNames, SpellsRootsAsTheKeyWithFewerAccidentals)
{
    // clang-format off
    const OrderCase cases[] = {
        // flats for the flat keys, sharps for the sharp keys
        {"A#7",    {"Bb7", "Dm(b5)/Bb"}},
        {"C#7",    {"Db7", "Fm(b5)/Db"}},
        {"D#M7",   {"EbM7", "Gm/Eb"}},
        {"G#",     {"Ab"}},
        {"Gb",     {"F#"}},              // six sharps or six flats: F sharp
        // minor chords by their minor key
        {"Gbm7",   {"F#m7", "A/F#", "A6/F#"}},
        {"Dbm",    {"C#m"}},
        {"Abm",    {"G#m"}},
        {"D#m",    {"Ebm"}},             // six each: E flat minor
        {"A#m",    {"Bbm"}},
        // a bass or an upper triad as its degree above the root
        {"D/F#",   {"D/F#"}},
        {"F#/A#",  {"F#/A#"}},
        {"Bb/D",   {"Bb/D"}},
        {"Eb/G7",  {"G7(#9,b13)", "Eb/G7"}},
        {"C/F#",   {"C/F#"}},            // the tritone is a raised fourth
    };
    // clang-format on
    for (const auto& [entry, names] : cases) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(ChordNames(RowOf(entry)), names);
    }
}

// The names that the program shows for a row must each evaluate to exactly that row: over the rows
// of every set of notes over every bass, and over the rows that the names themselves give; and so
// must the names of a note list, spelled as the list spells its notes.
TEST(ChordNames, EveryNameEvaluatesToTheRowItNames)
{
    // Lists over an odd bass are spelled with flats, the others with sharps.
    constexpr const char* kFlats[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    const auto spelled = [&](int bass, int pc) { return bass % 2 ? std::string(kFlats[pc]) : NoteName(pc); };
    std::set<std::string> rows;
    for (unsigned set = 1; set < (1u << CellCount); set += 2) {  // the bass always sounds
        for (int bass = 0; bass < CellCount; ++bass) {
            std::string list = spelled(bass, bass);
            for (int k = 1; k < CellCount; ++k)
                if (set >> k & 1) list += "," + spelled(bass, (bass + k) % CellCount);
            const std::string row = RowOf(list);
            rows.insert(row);
            for (const std::string& name : OtherNames(None(), list)) ASSERT_EQ(RowOf(name), row) << list << " " << name;
        }
    }
    int named = 0;
    for (const std::string& row : rows) {
        for (const std::string& name : ChordNames(row)) {
            ASSERT_EQ(RowOf(name), row) << name;
            // and back: a shown name offers its own row's names again
            ASSERT_TRUE(Contains(ChordNames(RowOf(name)), name)) << name;
            ++named;
        }
    }
    // Nearly every row has a name; three notes a step apart have none.
    EXPECT_GT(named, 5000);
    EXPECT_TRUE(ChordNames(RowOf("C,C#,D")).empty());
}

TEST(ChordNames, NamesNoRowThatNoChordGives)
{
    for (const std::string_view row : {std::string_view(""), BlankRow, std::string_view("p1|  |"), ModeGuideRow,
                                       std::string_view("p1|  |  |  |M3|  |  |p5|  |  |m7|  |x")}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(ChordNames(row).empty());
    }
    // A label away from its home cell is another row than any chord gives.
    EXPECT_TRUE(ChordNames("p1|  |  |  |m3|  |  |p5|  |  |  |  |").empty());
}

TEST(ChordNames, GivesEachPlainChordOneName)
{
    // Two plain names for one row would mean two qualities of the vocabulary that sound the same.
    for (const char* root : {"C", "F#", "Bb"}) {
        for (const auto& [name, row] : kNameCases) {
            const std::vector<std::string> names = ChordNames(RowOf(std::string(root) + (name + 1)));
            const auto plain = std::count_if(names.begin(), names.end(),
                                             [](const std::string& n) { return n.find('/') == std::string::npos; });
            EXPECT_LE(plain, 1) << root << (name + 1);
        }
    }
}

TEST(OtherNames, LeavesOutTheEntryAndKeepsItsSpelling)
{
    // clang-format off
    const OrderCase cases[] = {
        {"C6",            {"Am7/C"}},
        {"Abm/G7",        {"G7(b9,b13)"}},
        {"G7(b9,b13)",    {"Abm/G7"}},
        {"C 6",           {"Am7/C"}},             // spaces do not make another name
        {"Gb6",           {"Ebm7/Gb"}},           // the bass as the entry spells it
        {"F#6",           {"D#m7/F#"}},
        {"C,E,G,Bb",      {"C7", "Em(b5)/C"}},    // a note list's names, none of them the list
        {"gb, bb, db",    {"Gb"}},                // spelled as listed
        {"E#,A,C,D",      {"E#6", "Dm7/E#"}},
        {"C,C#,D",        {}},
        {"DscDorian",     {"Dm7(9,11,13)"}},      // what a scale sounds, too, without the scale itself
    };
    // clang-format on
    for (const auto& [entry, names] : cases) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(OtherNames(Shipped(), entry), names);
    }
}

// Every name line of the shipped catalogue with its key, in order, read the way a musician reads
// the catalogue: the word after "sc" and the row under it.
struct ShippedScale {
    std::string key;
    Tones tones;
};

std::vector<ShippedScale> ShippedScales()
{
    std::vector<ShippedScale> scales;
    const std::vector<std::string>& lines = Shipped().Lines();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].starts_with("sc")) continue;
        scales.push_back({lines[i].substr(0, lines[i].find(' ')), TonesOf(lines[i + 1])});
    }
    return scales;
}

Tones Rotated(Tones tones, int cells)
{
    Tones out;
    for (int cell = 0; cell < CellCount; ++cell)
        if (tones[cell]) out.set(((cell + cells) % CellCount + CellCount) % CellCount);
    return out;
}

struct FitCase {
    const char* entry;
    const char* root;  // what every request starts with
    int rootCell;
};

TEST(FittingScales, ListsExactlyTheShippedScalesThatSoundEveryNote)
{
    // clang-format off
    const FitCase cases[] = {
        {"Dm7",          "D",  2},
        {"G7(b9,b13)",   "G",  7},
        {"Bb7",          "Bb", 10},
        {"A#7",          "A#", 10},   // the root as the entry spells it
        {"D/F#",         "D",  2},    // a slash chord stands on its root, not its bass
        {"Abm/G7",       "G",  7},    // an upper structure on the lower chord's root
        {"D/C7",         "C",  0},
        {"E,G#,B,D,F",   "E",  4},    // a note list on its best name's root: E7(b9)
        {"G#,B,D,F,E",   "E",  4},    // ... over whichever bass
        {"C,C#,D",       "C",  0},    // no name: the first note
        {"C,E,G,Bb",     "C",  0},
        {"f#,a,c#,e",    "F#", 6},
        {"EscDorian",    "E",  4},
        {"C",            "C",  0},
    };
    // clang-format on
    const std::vector<ShippedScale> scales = ShippedScales();
    ASSERT_GT(scales.size(), 40u);
    for (const auto& [entry, root, rootCell] : cases) {
        SCOPED_TRACE(entry);
        const Tones sounding = TonesOf(EvaluateChordText(Shipped(), entry).row);
        std::vector<std::string> expected;
        for (const ShippedScale& scale : scales)
            if ((Rotated(scale.tones, rootCell) & sounding) == sounding) expected.push_back(root + scale.key);
        const std::vector<std::string> fitting = FittingScales(Shipped(), entry);
        EXPECT_EQ(fitting, expected);
        // and each request, evaluated, sounds every note of the entry
        for (const std::string& request : fitting) {
            const Tones scale = TonesOf(EvaluateChordText(Shipped(), request).row);
            EXPECT_EQ(scale & sounding, sounding) << request;
        }
    }
    EXPECT_EQ(FittingScales(Shipped(), "Dm7").front(), "DscDorian");
    EXPECT_EQ(FittingScales(Shipped(), "C,C#,D,D#,E,F,F#,G,G#,A,A#,B"), std::vector<std::string>{"CscChromatic"});
}

TEST(FittingScales, TakesTheScalesThatARequestWouldFind)
{
    const ScaleCatalogue catalogue = ScaleCatalogue::FromText(
        ">a catalogue written carelessly\n"
        "scMajorPentatonic  first, so scMajor finds it\n"
        "p1|  |M2|  |M3|  |  |p5|  |M6|  |  |\n"
        "scMajor  the major scale, which no request reaches\n"
        "p1|  |M2|  |M3|p4|  |p5|  |M6|  |M7|\n"
        "scLydian\n"
        "p1|  |M2|  |M3|  |tt|p5|  |M6|  |M7|\n"
        "scLydian  twice: the first one is found\n"
        "p1|m2|M2|m3|M3|p4|tt|p5|m6|M6|m7|M7|\n"
        "SCIONIAN/Bb  a key in capitals, ended by its slash\n"
        "p1|  |M2|  |M3|p4|  |p5|  |M6|  |M7|\n"
        "sc  a bare sc names no scale\n"
        "p1|  |M2|  |M3|p4|  |p5|  |M6|  |M7|\n"
        "scNoRow\n"
        "scShort  a short row is completed with empty cells\n"
        "p1|  |  |  |M3|  |  |p5\n"
        "scLast  the last line has no row under it\n");
    EXPECT_EQ(FittingScales(catalogue, "C"),
              (std::vector<std::string>{"CscMajorPentatonic", "CscLydian", "CSCIONIAN", "CscShort"}));
    EXPECT_EQ(FittingScales(catalogue, "F#m7"), std::vector<std::string>{});
    EXPECT_EQ(FittingScales(ScaleCatalogue(), "C"), std::vector<std::string>{});
    EXPECT_EQ(FittingScales(ScaleCatalogue::FromText("Memo1"), "C"), std::vector<std::string>{});
}

TEST(FittingChords, ListsTheVocabularysChordsOnTheScalesRootInOrder)
{
    const std::vector<std::string> dorian = FittingChords(Shipped(), "DscDorian");
    EXPECT_EQ(std::vector<std::string>(dorian.begin(), dorian.begin() + 4),
              (std::vector<std::string>{"Dm", "Dsus4", "Domit3", "Dm6"}));
    for (const char* fits : {"Dm7", "Dm7(9,11)", "D7sus4", "Dm69"}) EXPECT_TRUE(Contains(dorian, fits)) << fits;
    for (const char* clashes : {"D", "DM7", "Dm7(b5)", "Dm(b5)"}) EXPECT_FALSE(Contains(dorian, clashes)) << clashes;

    const Tones scale = TonesOf(EvaluateChordText(Shipped(), "GbscAltered").row);
    const std::vector<std::string> altered = FittingChords(Shipped(), "GbscAltered");
    EXPECT_TRUE(Contains(altered, "Gb7(#5,#9)"));
    EXPECT_FALSE(Contains(altered, "Gb7"));  // no perfect fifth in the altered scale
    for (const std::string& chord : altered) {
        SCOPED_TRACE(chord);
        EXPECT_TRUE(chord.starts_with("Gb") || chord.ends_with("/Gb7"));
        const Tones tones = TonesOf(EvaluateChordText(Shipped(), chord).row);
        EXPECT_EQ(tones & scale, tones);
    }
    EXPECT_TRUE(FittingChords(ScaleCatalogue::FromText("Memo1"), "DscDorian").empty());
}

// F4 steps through the list without writing every scale out: each place holds what FittingScales
// writes there, and a request is found at its own place, on the shipped catalogue and on one where
// keys begin one another and a key stands twice.
TEST(FittingScalesListed, HoldsWhatFittingScalesWritesAtEachPlace)
{
    const ScaleCatalogue crafted = ScaleCatalogue::FromText(
        "scA\np1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\n"
        "scAb\np1|  |M2|m3|  |p4|  |p5|  |m6|m7|  |\n"
        "scA\np1|  |  |m3|  |p4|  |p5|  |  |m7|  |\n"
        "scB  a scale on its own\np1|  |M2|  |M3|p4|  |p5|  |M6|m7|  |\n");
    struct Case {
        const ScaleCatalogue* catalogue;
        std::string_view entry;
    };
    const Case cases[] = {{&Shipped(), "Dm7"},       {&Shipped(), "C,G"}, {&Shipped(), "Abm/G7"}, {&Shipped(), "Bb7"},
                          {&Shipped(), "DscDorian"}, {&crafted, "Am7"},   {&crafted, "C"},        {&None(), "Dm7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::vector<std::string> written = FittingScales(*c.catalogue, c.entry);
        const FittingScaleList listed = FittingScalesListed(*c.catalogue, c.entry);
        ASSERT_EQ(listed.Count(), written.size());
        for (std::size_t i = 0; i < written.size(); ++i) {
            EXPECT_EQ(listed.Request(i), written[i]);
            const auto first = std::find(written.begin(), written.end(), written[i]) - written.begin();
            EXPECT_EQ(listed.Find(written[i]), first);
        }
        EXPECT_EQ(listed.Find("GscNowhere"), -1);
        EXPECT_EQ(listed.Find(""), -1);
    }
}

}  // namespace
}  // namespace tonvista
