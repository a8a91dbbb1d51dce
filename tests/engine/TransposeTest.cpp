#include "engine/Transpose.h"

#include <gtest/gtest.h>

#include <string>

namespace tonvista {
namespace {

TEST(KeyNoteName, SpellsEveryNoteAsItsKeyWritesIt)
{
    // Flats in the keys of F, Bb, Eb, Ab, Db and Gb, sharps in the others.
    const std::string flatKeys[12] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    const std::string sharpKeys[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (const int key : {5, 10, 3, 8, 1, 6})
        for (int pc = 0; pc < 12; ++pc) EXPECT_EQ(KeyNoteName(pc, key), flatKeys[pc]) << pc << " in " << key;
    for (const int key : {0, 7, 2, 9, 4, 11})
        for (int pc = 0; pc < 12; ++pc) EXPECT_EQ(KeyNoteName(pc, key), sharpKeys[pc]) << pc << " in " << key;
    EXPECT_EQ(KeyNoteName(-1, 13), "B");
}

struct TransposeCase {
    const char* text;
    int step;
    const char* moved;
};

// clang-format off
constexpr TransposeCase kTransposeCases[] = {
    // text             step  moved
    {"D/F#",             +1,  "Eb/G"},
    {"Eb/G",             -1,  "D/F#"},
    {"Abm/G7",           +1,  "Am/G#7"},      // the chord under the upper structure moves as well
    {"Am/G#7",           -1,  "Abm/G7"},
    {"D/F#m",            +1,  "Eb/Gm"},
    {"Dm7",              +1,  "Ebm7"},
    {"Dm7",              -1,  "Dbm7"},
    {"C7sus4",           +1,  "Db7sus4"},
    {"E7",               +2,  "Gb7"},        // six sharps or six flats: the flats
    {"F7",               +1,  "Gb7"},
    {"B7(b9,#11)",       +1,  "C7(b9,#11)"}, // tensions keep their accidentals
    {"Ab m7 / Db",       +1,  "Am7/D"},      // spaces go
    {"C/E",              +1,  "Db/F"},
    {"G/B",              +1,  "Ab/C"},
    {"A/C#",             +1,  "Bb/D"},
    {"Bb/D",             +1,  "B/D#"},
    {"ConE",             +1,  "DbonF"},      // "on" as a pasted entry holds it
    {"EscDorian/Bb",     +1,  "FscDorian/B"},
    {"BscIonian",        +1,  "CscIonian"},  // a scale's name keeps its "on"
    {"dm7",              +1,  "Ebm7"},
    {"C,E,G",            +1,  "Db,F,Ab"},    // a note list: every note
    {"E,G#,B",           -1,  "Eb,G,Bb"},
    {"f#, a, c#",        +1,  "G,A#,D"},
    {"",                 +1,  "Db"},         // as Up reads an empty field, as C
    {"H7",               +1,  "Db7"},
    {"Dm7",               0,  "Dm7"},
    {"D m7",              0,  "D m7"},
};
// clang-format on

TEST(TransposeEntry, MovesRootBassAndTheChordUnderIt)
{
    for (const TransposeCase& c : kTransposeCases) {
        SCOPED_TRACE(std::string(c.text) + " by " + std::to_string(c.step));
        EXPECT_EQ(TransposeEntry(c.text, c.step), c.moved);
    }
}

}  // namespace
}  // namespace tonvista
