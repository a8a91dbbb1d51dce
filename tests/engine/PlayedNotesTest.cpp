#include "engine/PlayedNotes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/NoteList.h"

namespace tonvista {
namespace {

struct PlayedCase {
    std::vector<int> keys;
    const char* list;
};

TEST(PlayedNoteList, NamesTheBassFirstThenUpwardSpelledAsRoots)
{
    // clang-format off
    const PlayedCase cases[] = {
        {{60, 64, 67},         "C,E,G"},
        {{67, 64, 60},         "C,E,G"},         // the order the keys went down in does not count
        {{52, 60, 67, 70},     "E,C,G,Bb"},      // the lowest key is the bass, whatever it is
        {{61, 65, 68},         "Db,F,Ab"},       // black keys spelled as a chord's root
        {{63, 66, 70},         "Eb,F#,Bb"},      // six accidentals: F# rather than Gb
        {{48, 60, 64, 76},     "C,E"},           // a pitch class once, at its lowest key
        {{50, 72, 77, 81, 84}, "D,C,F,A"},       // upward from the bass: C above D comes first
        {{55, 59, 62, 65, 69}, "G,B,D,F,A"},     // wider than an octave, still upward
        {{61},                 "Db,Db"},         // a lone note: "Db" alone would be a major chord
        {{60, 72},             "C,C"},           // octaves are one note
        {{},                   ""},
        {{-1, 128, 64},        "E,E"},           // numbers that are no keys are left out
        {{0, 127},             "C,G"},
    };
    // clang-format on
    for (const PlayedCase& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(PlayedNoteList(c.keys), c.list);
    }
}

// Whatever is played, the field gets a note list that names exactly its pitch classes, bass first.
TEST(PlayedNoteList, IsANoteListOfThePlayedPitchClasses)
{
    for (int bass = 36; bass < 48; ++bass) {
        for (unsigned set = 0; set < 4096; set += 37) {
            std::vector<int> keys{bass};
            for (int k = 0; k < 12; ++k)
                if (set & (1u << k)) keys.push_back(bass + 12 + k);
            SCOPED_TRACE(testing::Message() << "bass " << bass << " set " << set);
            const std::string list = PlayedNoteList(keys);
            ASSERT_TRUE(IsNoteList(list)) << list;
            const std::vector<int> back = StackedKeys(list, bass);
            ASSERT_FALSE(back.empty());
            EXPECT_EQ(back.front(), bass);
            unsigned played = 0, listed = 0;
            for (const int key : keys) played |= 1u << (key % 12);
            for (const int key : back) listed |= 1u << (key % 12);
            EXPECT_EQ(listed, played);
        }
    }
}

TEST(KeyName, SpellsTheNoteWithItsOctave)
{
    EXPECT_EQ(KeyName(60), "C4");
    EXPECT_EQ(KeyName(61), "Db4");
    EXPECT_EQ(KeyName(71), "B4");
    EXPECT_EQ(KeyName(0), "C-1");
    EXPECT_EQ(KeyName(127), "G9");
    EXPECT_EQ(KeyName(128), "");
    EXPECT_EQ(KeyName(-1), "");
}

struct StackedCase {
    const char* list;
    int bassKey;
    std::vector<int> keys;
};

TEST(StackedKeys, StacksTheListUpwardFromItsBass)
{
    // clang-format off
    const StackedCase cases[] = {
        {"C,E,G",      60, {60, 64, 67}},
        {"E,C,G",      52, {52, 60, 67}},
        {"E,C,G",      50, {52, 60, 67}},     // the bass on or above the key given
        {"G,B,D,F,A",  55, {55, 59, 62, 65, 69}},
        {"c, e, g, bb", 48, {48, 52, 55, 58}},
        {"Db,Db",      60, {61}},              // a note listed again is left out
        {"C,E,C",      60, {60, 64}},
        {"B#,Fb",      59, {60, 64}},          // read as the engine reads them: C and E
        {"C",          60, {}},                // a chord, no note list
        {"Dm7",        60, {}},
        {"",           60, {}},
    };
    // clang-format on
    for (const StackedCase& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(StackedKeys(c.list, c.bassKey), c.keys);
    }
}

}  // namespace
}  // namespace tonvista
