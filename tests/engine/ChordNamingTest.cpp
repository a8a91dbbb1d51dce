#include "engine/ChordNaming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Evaluation.h"
#include "engine/Row.h"
#include "engine/Theory.h"
#include "tests/engine/Catalogues.h"

namespace tonvista {
namespace {

using namespace test;

// The row of a set of notes (bit k: k semitones above the bass) over the bass at cell `bass`, every
// tone named from the bass: what a note list over that bass gives.
std::string RowOfSet(unsigned set, int bass)
{
    return detail::Row::OfIntervals(PitchClassSet::FromBits(set)).Rotated(bass).ToString();
}

std::ptrdiff_t Place(const std::vector<std::string>& names, std::string_view name)
{
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? -1 : at - names.begin();
}

// Every name that is offered must evaluate to the row it names: over the whole space of note sets
// over a C bass, over the same sets on the other eleven basses for a sample of them, and over rows
// whose root is left out.
TEST(NamesFromTheNotes, EveryNameEvaluatesToTheRowItNames)
{
    for (unsigned set = 1; set < (1u << CellCount); set += 2) {
        const bool sampled = set % 7 == 1 || std::popcount(set) <= 3;
        for (int bass = 0; bass < (sampled ? CellCount : 1); ++bass) {
            const std::string row = RowOfSet(set, bass);
            for (const std::string& name : ChordNames(row)) ASSERT_EQ(RowOf(name), row) << set << " " << name;
        }
        // the same notes without the bass, still named from it: "Comit1"
        const std::string rootless = RowOfSet(set & ~1u, 0);
        if (set == 1) continue;
        for (const std::string& name : ChordNames(rootless)) ASSERT_EQ(RowOf(name), rootless) << name;
    }
}

// A name offered in one key is offered in every key, spelled for it: the namer reads intervals.
TEST(NamesFromTheNotes, NamesTheSameChordOnEveryBass)
{
    for (const unsigned set : {0b10010010001u, 0b100010010101u, 0b11010001u, 0b10101u}) {
        const std::size_t count = ChordNames(RowOfSet(set, 0)).size();
        for (int bass = 1; bass < CellCount; ++bass) EXPECT_EQ(ChordNames(RowOfSet(set, bass)).size(), count);
    }
}

struct OrderCase {
    const char* notes;   // a note list, the bass first
    const char* first;   // the name a musician says first
    const char* before;  // ... and a name it comes before, or nullptr
    const char* after;
};

// Sets whose names were checked by ear and by the books: the first name and one pair in order.
TEST(NamesFromTheNotes, SaysFirstTheNameAMusicianSays)
{
    // clang-format off
    const OrderCase cases[] = {
        // a sixth chord before the minor seventh over its third
        {"C,E,G,A",       "C6",          "C6",          "Am7/C"},
        // half-diminished before the minor sixth over its root
        {"C,Eb,Gb,Bb",    "Cm7(b5)",     "Cm7(b5)",     "Ebm6/C"},
        // two tensions on the bass before an upper structure
        {"G,B,D,F,Ab,Eb", "G7(b9,b13)",  "G7(b9,b13)",  "Abm/G7"},
        // the sus2 chord before the sus4 over its fifth; and where the two are otherwise alike, the
        // sus4 first: on the bass, and over it
        {"C,D,G",         "Csus2",       "Csus2",       "Gsus4/C"},
        {"C,F,G#,Bb",     "C7sus4(#5)",  "C7sus4(#5)",  "Bb7sus2/C"},
        {"C,F,Bb,Eb",     "Bbsus4/C",    "Bbsus4/C",    "Ebsus2/C"},
        // a ninth chord without its third is a seventh chord with its second suspended
        {"C,D,G,Bb",      "C7sus2",      nullptr,       nullptr},
        // a major seventh with a raised fifth and a ninth before the dominant seventh over the bass
        {"C,E,G#,B,D",    "CM7(#5,9)",   "CM7(#5,9)",   "E7/C"},
        // an inversion before a reading that leaves the fifth out
        {"G,C,E",         "C/G",         "C/G",         "G6sus4omit5"},
        {"F#,A,D",        "D/F#",        nullptr,       nullptr},
        {"E,G,Bb,C",      "C7/E",        nullptr,       nullptr},
        {"G#,B,D,F,E",    "E7(b9)/G#",   nullptr,       nullptr},
        // three tensions on the bass after the triad that brings them
        {"C,E,G,Bb,D,F#,A", "D/C7",      "D/C7",        "C7(9,#11,13)"},
        // a triad over a bass it does not hold, before its seventh chord over it
        {"C,D,F#,A",      "D/C",         "D/C",         "D7/C"},
        {"D,F,A,C",       "Dm7",         "F/D",         "F6/D"},
        {"C,E,G,A,B,D",   "CM7(9,13)",   nullptr,       nullptr},
        {"C,E,G,D",       "Cadd9",       nullptr,       nullptr},
        // the power chord; with anything more the third is an omission again
        {"C,G",           "C5",          nullptr,       nullptr},
        {"C,G,Bb",        "C7omit3",     nullptr,       nullptr},
        {"C,E,G,Bb,D#",   "C7(#9)",      "C7(#9)",      "Eb/C7"},
        {"C,Eb,G#",       "Ab/C",        nullptr,       nullptr},
    };
    // clang-format on
    for (const auto& [notes, first, before, after] : cases) {
        SCOPED_TRACE(notes);
        const std::vector<std::string> names = ChordNames(RowOf(notes));
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), first);
        if (before == nullptr) continue;
        EXPECT_GE(Place(names, before), 0) << before;
        EXPECT_GT(Place(names, after), Place(names, before)) << after;
    }
}

struct WritingCase {
    const char* notes;
    const char* name;  // the name on the bass, in the parser's own syntax
};

// Each part of a name, written as this program reads it: a lone 9 or 11 adds to a triad ("add9"),
// a dominant ninth needs its 7, "dim7" is the four-note chord, one omission at most.
TEST(NamesFromTheNotes, WritesEachPartAsTheParserReadsIt)
{
    // clang-format off
    const WritingCase cases[] = {
        {"C,E,G",           "C"},
        {"C,Eb,Gb",         "Cm(b5)"},
        {"C,Eb,Gb,A",       "Cdim7"},
        {"C,E,G#",          "Caug"},
        {"C,F,G",           "Csus4"},
        {"C,F,G,Db",        "Csus4(b9)"},
        {"C,D,G",           "Csus2"},
        {"C,D,G,Bb,Db",     "C7sus2(b9)"},
        {"C,D,G,B,A",       "CM7sus2(13)"},
        {"C,D,Gb",          "Csus2(b5)"},
        {"C,G",             "C5"},
        {"C,E,G,D",         "Cadd9"},
        {"C,Eb,G,F",        "Cmadd11"},
        {"C,E,G,A,D",       "C69"},
        {"C,E,G,Bb,D",      "C7(9)"},
        {"C,E,G,Bb,Db,F#",  "C7(b9,#11)"},
        {"C,E,G,Bb,D#,E",   "C7(#9)"},      // the major third beside the sharp ninth
        {"C,E,B,D",         "CM7(9)omit5"},
        {"C,E,Bb",          "C7omit5"},
        {"C,F,G,B",         "CM7sus4"},
        {"C,E,G#,Bb",       "C7(#5)"},
        {"C,Eb,G,B",        "CmM7"},
        {"C,E,F#,G,Bb,D,A", "C7(9,#11,13)"},
        {"C,D,E,F#,G",      "C(9,#11)"},
        {"C,C#,D,D#",       "Cm(b9,9)omit5"},
        {"C,C#,D,D#,E,F,F#,G,G#,A,A#,B", "CM7(b9,9,#9,11,#11,b13,13,#13)"},
    };
    // clang-format on
    for (const auto& [notes, name] : cases) {
        SCOPED_TRACE(notes);
        const std::string row = RowOf(notes);
        EXPECT_EQ(RowOf(name), row);
        EXPECT_GE(Place(ChordNames(row), name), 0);
    }
    // Without its root, a row is named with "omit1".
    EXPECT_EQ(ChordNames(RowOf("Comit1")), std::vector<std::string>{"Comit1"});
}

TEST(NamesFromTheNotes, ReadsTheRowItsLabelsDescribe)
{
    const auto cells = detail::CellsOfRow(RowOf("Abm/G7"));
    ASSERT_TRUE(cells.has_value());
    EXPECT_EQ(cells->reference, 7);
    EXPECT_EQ(cells->cells.Bits(), 0b100110101100u);
    // the root left out: the reference is where p1 would stand
    EXPECT_EQ(detail::CellsOfRow(RowOf("Comit1"))->reference, 0);
    for (const std::string_view row :
         {std::string_view(""), BlankRow, ModeGuideRow, std::string_view("p1|  |  |  |m3|  |  |p5|  |  |  |  |"),
          std::string_view("p1|  |  |  |M3|  |  |p5|  |  |m7|  |x")})
        EXPECT_FALSE(detail::CellsOfRow(row).has_value()) << row;
}

struct ScaleCase {
    const char* entry;
    const char* request;  // "" for none
};

// Notes that are exactly a scale are named as its request, on the bass when a scale of the
// catalogue stands there, in the catalogue's order among its scales.
TEST(NamesFromTheNotes, NamesTheNotesOfAScaleAsItsRequest)
{
    // clang-format off
    const ScaleCase cases[] = {
        {"C,D,E,F,G,A,B",   "CscIonian"},        // before scMajor, which holds the same row
        {"D,E,F,G,A,B,C",   "DscDorian"},        // the same notes, on their bass
        {"f#,g#,a,b,c#,d,e", "F#scAeolian"},     // as the list spells its root
        {"C,D,E,G,A",       "CscMajorPentatonic"},
        {"D,F,G,A,C",       "DscMinorPentatonic"},
        {"D,E,G,A,C",       "DscEgyptian"},      // on the bass, though scMajorPentatonic comes first
        {"C,E,G",           ""},
        {"C,C#,D,D#,E,F,F#,G,G#,A,A#,B", "CscChromatic"},
    };
    // clang-format on
    for (const auto& [entry, request] : cases) {
        SCOPED_TRACE(entry);
        const std::vector<std::string> names = OtherNames(Shipped(), entry);
        if (*request == '\0') {
            EXPECT_TRUE(
                std::none_of(names.begin(), names.end(), [](const std::string& n) { return SplitEntry(n).scale; }));
            continue;
        }
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back(), request);
        EXPECT_EQ(EvaluateChordText(Shipped(), request).row.size(), RowLength);
    }
    // The entry itself is not offered again.
    EXPECT_EQ(OtherNames(Shipped(), "CscIonian"), std::vector<std::string>{"CM7(9,11,13)"});
}

TEST(NamesFromTheNotes, OffersOnlyARequestThatFindsItsScale)
{
    const ScaleCatalogue catalogue = ScaleCatalogue::FromText(
        "scMajorPentatonic  first, so scMajor finds it\n"
        "p1|  |M2|  |M3|  |  |p5|  |M6|  |  |\n"
        "scMajor  no request reaches it\n"
        "p1|  |M2|  |M3|p4|  |p5|  |M6|  |M7|\n"
        "SCIONIAN/Bb  ended by its slash\n"
        "p1|  |M2|  |M3|p4|  |p5|  |M6|  |M7|\n"
        "scShort  completed with empty cells\n"
        "p1|  |  |  |M3|  |  |p5\n");
    const PitchClassSet major = PitchClassSet::FromBits(0b101010110101u);
    EXPECT_EQ(detail::ScaleRequestFor(catalogue, major, 0, {}), "CSCIONIAN");
    EXPECT_EQ(detail::ScaleRequestFor(catalogue, PitchClassSet::FromBits(0b10010001u), 0, {}), "CscShort");
    EXPECT_EQ(detail::ScaleRequestFor(catalogue, PitchClassSet::FromBits(0b10010001u << 2), 2, {}), "DscShort");
    EXPECT_EQ(detail::ScaleRequestFor(catalogue, PitchClassSet::FromBits(0b1011u), 0, {}), "");
    EXPECT_EQ(detail::ScaleRequestFor(ScaleCatalogue(), major, 0, {}), "");
}

// The chord types of a widely used theory library's dictionary, as sets of notes over C, with the
// names it gives them: the measure of how far names from the notes reach.
struct PeerType {
    const char* name;
    unsigned notes;  // bit k: k semitones above C
};
constexpr unsigned Set(std::initializer_list<int> cells)
{
    unsigned set = 0;
    for (const int cell : cells) set |= 1u << cell;
    return set;
}
// clang-format off
constexpr PeerType kPeerTypes[] = {
    {"M", Set({0, 4, 7})}, {"maj7", Set({0, 4, 7, 11})}, {"maj9", Set({0, 4, 7, 11, 2})},
    {"maj11", Set({0, 4, 7, 11, 2, 5})}, {"maj13", Set({0, 4, 7, 11, 2, 9})}, {"6", Set({0, 4, 7, 9})},
    {"69", Set({0, 4, 7, 9, 2})}, {"M7b6", Set({0, 4, 8, 11})}, {"maj7#11", Set({0, 4, 7, 11, 6})},
    {"maj7#9", Set({0, 4, 7, 11, 3})}, {"m", Set({0, 3, 7})}, {"m7", Set({0, 3, 7, 10})},
    {"mM7", Set({0, 3, 7, 11})}, {"m6", Set({0, 3, 7, 9})}, {"m9", Set({0, 3, 7, 10, 2})},
    {"mM9", Set({0, 3, 7, 11, 2})}, {"m11", Set({0, 3, 7, 10, 2, 5})}, {"m13", Set({0, 3, 7, 10, 2, 9})},
    {"mM11", Set({0, 3, 7, 11, 2, 5})}, {"mM13", Set({0, 3, 7, 11, 2, 9})}, {"mb6", Set({0, 3, 7, 8})},
    {"m7b6", Set({0, 3, 7, 8, 10})}, {"m9b6", Set({0, 3, 7, 8, 10, 2})}, {"dim", Set({0, 3, 6})},
    {"dim7", Set({0, 3, 6, 9})}, {"m7b5", Set({0, 3, 6, 10})}, {"7", Set({0, 4, 7, 10})},
    {"9", Set({0, 4, 7, 10, 2})}, {"13", Set({0, 4, 7, 10, 2, 9})}, {"7#11", Set({0, 4, 7, 10, 6})},
    {"7b9", Set({0, 4, 7, 10, 1})}, {"7#9", Set({0, 4, 7, 10, 3})}, {"alt7", Set({0, 4, 10, 1})},
    {"sus4", Set({0, 5, 7})}, {"sus2", Set({0, 2, 7})}, {"7sus4", Set({0, 5, 7, 10})},
    {"11", Set({0, 7, 10, 2, 5})}, {"7b9sus4", Set({0, 5, 7, 10, 1})}, {"5", Set({0, 7})},
    {"aug", Set({0, 4, 8})}, {"m#5", Set({0, 3, 8})}, {"maj7#5", Set({0, 4, 8, 11})},
    {"maj9#11", Set({0, 4, 7, 11, 2, 6})}, {"sus24", Set({0, 2, 5, 7})}, {"maj9#5", Set({0, 4, 8, 11, 2})},
    {"7#5", Set({0, 4, 8, 10})}, {"7#5#9", Set({0, 4, 8, 10, 3})}, {"9#5", Set({0, 4, 8, 10, 2})},
    {"9#5#11", Set({0, 4, 8, 10, 2, 6})}, {"7#5b9", Set({0, 4, 8, 10, 1})},
    {"7#5b9#11", Set({0, 4, 8, 10, 1, 6})}, {"+add#9", Set({0, 4, 8, 3})}, {"M#5add9", Set({0, 4, 8, 2})},
    {"M6#11", Set({0, 4, 7, 9, 6})}, {"M7add13", Set({0, 4, 7, 9, 11, 2})}, {"69#11", Set({0, 4, 7, 9, 2, 6})},
    {"m69", Set({0, 3, 7, 9, 2})}, {"7b6", Set({0, 4, 7, 8, 10})}, {"maj7#9#11", Set({0, 4, 7, 11, 3, 6})},
    {"M13#11", Set({0, 4, 7, 11, 2, 6, 9})}, {"M7b9", Set({0, 4, 7, 11, 1})},
    {"7#11b13", Set({0, 4, 7, 10, 6, 8})}, {"7add6", Set({0, 4, 7, 10, 9})},
    {"7#9#11", Set({0, 4, 7, 10, 3, 6})}, {"13#9#11", Set({0, 4, 7, 10, 3, 6, 9})},
    {"7#9#11b13", Set({0, 4, 7, 10, 3, 6, 8})}, {"13#9", Set({0, 4, 7, 10, 3, 9})},
    {"7#9b13", Set({0, 4, 7, 10, 3, 8})}, {"9#11", Set({0, 4, 7, 10, 2, 6})},
    {"13#11", Set({0, 4, 7, 10, 2, 6, 9})}, {"9#11b13", Set({0, 4, 7, 10, 2, 6, 8})},
    {"7b9#11", Set({0, 4, 7, 10, 1, 6})}, {"13b9#11", Set({0, 4, 7, 10, 1, 6, 9})},
    {"7b9b13#11", Set({0, 4, 7, 10, 1, 8, 6})}, {"13b9", Set({0, 4, 7, 10, 1, 9})},
    {"7b9b13", Set({0, 4, 7, 10, 1, 8})}, {"7b9#9", Set({0, 4, 7, 10, 1, 3})}, {"Madd9", Set({0, 4, 7, 2})},
    {"Madd4", Set({0, 4, 5, 7})}, {"7sus4add3", Set({0, 4, 5, 7, 10})}, {"Maddb9", Set({0, 4, 7, 1})},
    {"Mb5", Set({0, 4, 6})}, {"13b5", Set({0, 4, 6, 9, 10, 2})}, {"M7b5", Set({0, 4, 6, 11})},
    {"M9b5", Set({0, 4, 6, 11, 2})}, {"7b5", Set({0, 4, 6, 10})}, {"9b5", Set({0, 4, 6, 10, 2})},
    {"7no5", Set({0, 4, 10})}, {"7b13", Set({0, 4, 10, 8})}, {"9no5", Set({0, 4, 10, 2})},
    {"13no5", Set({0, 4, 10, 2, 9})}, {"9b13", Set({0, 4, 10, 2, 8})}, {"madd4", Set({0, 3, 5, 7})},
    {"mMaj7b6", Set({0, 3, 7, 8, 11})}, {"mMaj9b6", Set({0, 3, 7, 8, 11, 2})},
    {"m7add11", Set({0, 3, 7, 10, 5})}, {"madd9", Set({0, 3, 7, 2})}, {"o7M7", Set({0, 3, 6, 9, 11})},
    {"oM7", Set({0, 3, 6, 11})}, {"mb6M7", Set({0, 3, 8, 11})}, {"m7#5", Set({0, 3, 8, 10})},
    {"m9#5", Set({0, 3, 8, 10, 2})}, {"m11A", Set({0, 3, 8, 10, 2, 5})}, {"mb6b9", Set({0, 3, 8, 1})},
    {"m9b5", Set({0, 3, 6, 10, 2})}, {"M7#5sus4", Set({0, 5, 8, 11})}, {"M9#5sus4", Set({0, 5, 8, 11, 2})},
    {"7#5sus4", Set({0, 5, 8, 10})}, {"M7sus4", Set({0, 5, 7, 11})}, {"M9sus4", Set({0, 5, 7, 11, 2})},
    {"9sus4", Set({0, 5, 7, 10, 2})}, {"13sus4", Set({0, 5, 7, 10, 2, 9})},
    {"7sus4b9b13", Set({0, 5, 7, 10, 1, 8})}, {"quartal", Set({0, 5, 10, 3})}, {"11b9", Set({0, 7, 10, 1, 5})},
};
// clang-format on

// Plain names on the bass (no slash) whose root is the bass, C.
bool OnItsOwnRoot(const std::string& name)
{
    return name.find('/') == std::string::npos && name[0] == 'C' && name[1] != '#' && name[1] != 'b';
}

// The reach of names from the notes: nearly every set over C is named, every type of the peer's
// dictionary is, and nearly all of them first on their own root. The figures are printed.
TEST(NamesFromTheNotes, CoverageGoals)
{
    int named = 0;
    for (unsigned set = 3; set < (1u << CellCount); set += 2) named += !ChordNames(RowOfSet(set, 0)).empty();
    constexpr int kSets = (1 << (CellCount - 1)) - 1;  // two notes or more, C among them

    int typesNamed = 0, onOwnRoot = 0;
    std::vector<std::string> others;
    for (const auto& [type, notes] : kPeerTypes) {
        const std::vector<std::string> names = ChordNames(RowOfSet(notes, 0));
        typesNamed += !names.empty();
        if (!names.empty() && OnItsOwnRoot(names.front()))
            ++onOwnRoot;
        else
            others.push_back(std::string(type) + " = " + (names.empty() ? "-" : names.front()));
    }
    constexpr int kTypes = static_cast<int>(std::size(kPeerTypes));
    std::printf("Sets of notes over C named: %d of %d (%.1f%%)\n", named, kSets, 100.0 * named / kSets);
    std::printf("Peer chord types named: %d of %d; first named on their own root: %d (%.1f%%)\n", typesNamed, kTypes,
                onOwnRoot, 100.0 * onOwnRoot / kTypes);
    for (const std::string& other : others) std::printf("  %s\n", other.c_str());
    EXPECT_GE(named * 100, kSets * 99);
    EXPECT_EQ(typesNamed, kTypes);
    EXPECT_GE(onOwnRoot * 10, kTypes * 9);
}

}  // namespace
}  // namespace tonvista
