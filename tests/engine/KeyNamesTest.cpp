#include "engine/KeyNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Evaluation.h"

namespace tonvista {
namespace {

const ScaleCatalogue& Modes()
{
    static const ScaleCatalogue modes = ScaleCatalogue::FromText(
        "scDorian\n"
        "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\n");
    return modes;
}

// A field holding text, as the window evaluates it; "" is a field without a row.
struct Field {
    explicit Field(std::string text)
        : text_(std::move(text)), row_(text_.empty() ? std::string() : EvaluateChordText(Modes(), text_).row)
    {
    }
    SpelledEntry Spelled() const { return {row_, SplitEntry(text_)}; }

private:
    std::string text_;
    std::string row_;
};

// The names as a row of cells reads: "  |Bb|  |", a blank for a cell without a name.
std::string Cells(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) text += (name.empty() ? std::string("  ") : name) + "|";
    return text;
}

struct KeyCase {
    const char* first;
    const char* second;
    const char* lowNote;
    int length;
    const char* cells;  // as the note-name row lines up: "CC|  |DD|  |EE|FF|  |GG|  |AA|  |BB|"
};

// clang-format off
constexpr KeyCase kKeyCases[] = {
    // the black keys a chord sounds, spelled in its key; its white keys keep the row's own names
    {"Bb7",          "", "",   12, "  |  |  |  |  |  |  |  |Ab|  |Bb|  |"},
    {"F#",           "", "",   12, "  |C#|  |  |  |  |F#|  |  |  |A#|  |"},
    {"Gb",           "", "",   12, "  |Db|  |  |  |  |Gb|  |  |  |Bb|  |"},
    {"G#7",          "", "",   12, "  |  |  |D#|  |  |F#|  |G#|  |  |  |"},
    {"Cb",           "", "",   12, "  |  |  |Eb|  |  |Gb|  |  |  |  |  |"},
    {"C",            "", "",   12, "  |  |  |  |  |  |  |  |  |  |  |  |"},
    // the root in capitals, whatever its case
    {"f#m7",         "", "",   12, "  |C#|  |  |  |  |F#|  |  |  |  |  |"},
    // a bass as typed, even against the key of the chord over it
    {"Eb/Db",        "", "",   12, "  |Db|  |Eb|  |  |  |  |  |  |Bb|  |"},
    {"E/Ab",         "", "",   12, "  |  |  |  |  |  |  |  |Ab|  |  |  |"},
    // an upper structure: its root as typed, the rest from the chord under it
    {"Abm/G7",       "", "",   12, "  |  |  |Eb|  |  |  |  |Ab|  |  |  |"},
    {"Gb/C7",        "", "",   12, "  |Db|  |  |  |  |Gb|  |  |  |Bb|  |"},
    // a scale request, spelled from its root; the mode guide stands on the white keys alone
    {"EbscDorian",   "", "",   12, "  |Db|  |Eb|  |  |Gb|  |Ab|  |Bb|  |"},
    {"Ebsc",         "", "",   12, "  |  |  |  |  |  |  |  |  |  |  |  |"},
    // a note list: each note as the list writes it; the first of two spellings of one note
    {"Db,F,G#",      "", "",   12, "  |Db|  |  |  |  |  |  |G#|  |  |  |"},
    {"C#,Db,E",      "", "",   12, "  |C#|  |  |  |  |  |  |  |  |  |  |"},
    // the displayed stretch: from A past B, and 29 cells from C# with the names repeated
    {"Bb7",          "", "A",   5, "  |Bb|  |  |  |"},
    {"F#",           "", "C#", 29, "C#|  |  |  |  |F#|  |  |  |A#|  |  |C#|  |  |  |  |F#|  |  |  |A#|  |  |C#|  |  |  |  |"},
    {"Bb7",          "", "",    0, ""},
    // the second field's names where only it sounds a key; the first field's where both do
    {"C",         "F#",  "",   12, "  |C#|  |  |  |  |F#|  |  |  |A#|  |"},
    {"Bb7",       "A#",  "",   12, "  |  |  |  |  |  |  |  |Ab|  |Bb|  |"},
    {"F#",        "Gb",  "",   12, "  |C#|  |  |  |  |F#|  |  |  |A#|  |"},
    {"Eb",        "E",   "",   12, "  |  |  |Eb|  |  |  |  |G#|  |Bb|  |"},
    // no row, a blank row: nothing to name
    {"",             "", "",   12, "  |  |  |  |  |  |  |  |  |  |  |  |"},
    {"Cx",           "", "",   12, "  |  |  |  |  |  |  |  |  |  |  |  |"},
};
// clang-format on

TEST(BlackKeyNames, SpellsEachSoundingBlackKeyAsTheFieldThatSoundsItSpellsIt)
{
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(std::string(c.first) + " and " + c.second + " from \"" + c.lowNote + "\", " +
                     std::to_string(c.length) + " cells");
        const Field first(c.first), second(c.second);
        EXPECT_EQ(Cells(BlackKeyNames(first.Spelled(), second.Spelled(), c.lowNote, c.length)), c.cells);
    }
}

// Every name fits the two characters of a cell's label and names the key it stands on, for every
// root spelling under chords, tensions, scales and upper structures.
TEST(BlackKeyNames, EveryNameFitsItsCellAndNamesItsKey)
{
    const char* roots[] = {"C",  "C#", "Db", "D",  "D#", "Eb", "E",  "E#", "Fb", "F", "F#",
                           "Gb", "G",  "G#", "Ab", "A",  "A#", "Bb", "B",  "B#", "Cb"};
    const char* suffixes[] = {"",         "m",  "7",    "m7b5", "dim7", "aug", "7(b9,#11,b13)", "M7(#9,#11,13)",
                              "scDorian", "sc", "7/Gb", "/F#",  "m/Db7"};
    int named = 0;
    for (const char* root : roots) {
        for (const char* suffix : suffixes) {
            const std::string text = std::string(root) + suffix;
            SCOPED_TRACE(text);
            const Field field(text);
            const auto names = KeyNamesOf(field.Spelled());
            for (int pc = 0; pc < CellCount; ++pc) {
                if (names[pc].empty()) continue;
                ++named;
                EXPECT_EQ(names[pc].size(), 2u) << names[pc];
                EXPECT_EQ(NoteIndex(names[pc]), pc) << names[pc];
            }
        }
    }
    EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace tonvista
