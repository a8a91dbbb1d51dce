/*
 * Checks the arithmetic that folds semitone counts into the range 0 to 11 and the set type that
 * keeps one bit for each of those values. Hand-written tables pin the wrapping, rotation and
 * row-reading edge cases, while loops compare results over whole ranges. Wrap is checked first
 * because the later rotation and black-key tests use it to work out their expected values.
 */
#include "engine/PitchClassSet.h"
#include "engine/Spelling.h"

#include <gtest/gtest.h>

#include <climits>
#include <string_view>

#include "engine/Evaluation.h"

namespace tonvista {
namespace {

struct WrapCase {
    int semitones;
    PitchClass pc;
};

// The extremes show that no step may overflow: INT_MAX is 12 * 178956970 + 7, and INT_MIN leaves a
// remainder of -8, which becomes 4 once 12 is added.
TEST(Wrap, LandsEveryCountOfSemitonesOnItsPitchClass)
{
    // clang-format off
    constexpr WrapCase kCases[] = {
        {0, 0},    {11, 11},  {12, 0},   {14, 2},   {-1, 11},  {-12, 0},
        {-13, 11}, {-25, 11}, {INT_MAX, 7},         {INT_MIN, 4},
    };
    // clang-format on
    for (const WrapCase& c : kCases) {
        SCOPED_TRACE(c.semitones);
        EXPECT_EQ(Wrap(c.semitones), c.pc);
    }
    // The range and the divisibility check together allow just one answer for each count. For -13,
    // only 11 lies within 0 to 11 and differs from it by a multiple of 12 (-24).
    for (int semitones = -50; semitones <= 50; ++semitones) {
        SCOPED_TRACE(semitones);
        EXPECT_GE(Wrap(semitones), 0);
        EXPECT_LT(Wrap(semitones), CellCount);
        EXPECT_EQ((semitones - Wrap(semitones)) % CellCount, 0);
    }
}

TEST(PitchClassSet, AddsRemovesAndCounts)
{
    PitchClassSet chord{0, 4, 7};
    EXPECT_TRUE(chord.Contains(0) && chord.Contains(4) && chord.Contains(7));
    EXPECT_FALSE(chord.Contains(1) || chord.Contains(11));
    EXPECT_EQ(chord.Count(), 3);
    EXPECT_EQ(chord.Bits(), 0b10010001u);
    // Adding a member twice or removing an absent one must leave the set unchanged, so {0, 4, 7}
    // passes through {0, 4, 7, 10} to {4, 7, 10}.
    chord.Add(4);  // already there
    chord.Add(10);
    chord.Remove(0);
    chord.Remove(5);  // never there
    EXPECT_EQ(chord, (PitchClassSet{4, 7, 10}));
    EXPECT_TRUE(PitchClassSet().IsEmpty());
    EXPECT_EQ(PitchClassSet::All().Count(), CellCount);
    EXPECT_EQ(PitchClassSet::FromBits(0x1001), PitchClassSet{0});  // bit 12 is no pitch class
    EXPECT_TRUE((PitchClassSet{0, 4, 7}).Includes({0, 7}));
    EXPECT_FALSE((PitchClassSet{0, 4, 7}).Includes({0, 6}));
    const PitchClassSet c{0}, ce{0, 4}, ceg{0, 4, 7}, eg{4, 7}, ef{4, 5};
    // Difference ignores members found only on the right: 5 is not in ceg, so just 4 goes.
    EXPECT_EQ(ceg - ef, (PitchClassSet{0, 7}));
    EXPECT_EQ(ce | PitchClassSet{7}, ceg);
    EXPECT_EQ(ce & eg, PitchClassSet{4});
    EXPECT_EQ(ceg & c, c);
}

// Expected members are listed in the order of their sources, so -4 takes 0, 4, 7 to 8, 0, 3; order
// does not affect equality.
struct RotationCase {
    PitchClassSet set;
    int semitones;
    PitchClassSet rotated;
};

TEST(PitchClassSet, RotatesPastB)
{
    // clang-format off
    const RotationCase kCases[] = {
        {{0, 4, 7},  2,   {2, 6, 9}},
        {{0, 4, 7},  -4,  {8, 0, 3}},
        {{0, 4, 7},  12,  {0, 4, 7}},
        {{0, 4, 7},  -25, {11, 3, 6}},
        {{11},       1,   {0}},
        {{0},        -1,  {11}},
        {{},         5,   {}},
    };
    // clang-format on
    for (const RotationCase& c : kCases) {
        SCOPED_TRACE(c.semitones);
        EXPECT_EQ(c.set.Rotated(c.semitones), c.rotated);
    }
}

// Every set, every rotation: a member k lands on k + semitones, and nothing else is there.
TEST(PitchClassSet, RotationMovesEveryMemberAndOnlyThem)
{
    for (unsigned bits = 0; bits < (1u << CellCount); ++bits) {
        const PitchClassSet set = PitchClassSet::FromBits(bits);
        for (int semitones = -13; semitones <= 13; ++semitones) {
            const PitchClassSet rotated = set.Rotated(semitones);
            // Adding a fixed count maps the twelve pitch classes one to one, so these twelve
            // checks reach every cell of the rotated set and would also catch a stray member.
            for (int pc = 0; pc < CellCount; ++pc)
                ASSERT_EQ(rotated.Contains(Wrap(pc + semitones)), set.Contains(pc)) << bits << " " << semitones;
        }
    }
}

struct RowCase {
    std::string_view row;
    PitchClassSet cells;
};

TEST(PitchClassSet, OfRowHoldsTheCellsThatSound)
{
    // clang-format off
    const RowCase kCases[] = {
        {FullIntervalRow,                          PitchClassSet::All()},
        {RootOnlyRow,                              {0}},
        {BlankRow,                                 {}},
        {"",                                       {}},
        {"p1|  |M2",                               {0, 2}},  // completed with empty cells
        {ModeGuideRow,                             {0, 2, 4, 5, 7, 9, 11}},
        {"  |x |  | y|  |  |  |  |  |  |  |??|",   {1, 3, 11}},  // any label but two spaces sounds
        {"p1|  |  |  |  |  |  |  |  |  |  |  |M7", {0}},  // cut after twelve cells
    };
    // clang-format on
    for (const RowCase& c : kCases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(PitchClassSet::OfRow(c.row), c.cells);
    }
}

TEST(IsBlackKey, NamesTheFiveSharpsInEveryOctave)
{
    for (int key = -24; key < 36; ++key) {
        SCOPED_TRACE(key);
        // A sharp spelling of two characters, a letter and its accidental, marks a black key.
        // Negative keys must agree too: -2 wraps to 10.
        EXPECT_EQ(IsBlackKey(key), detail::kNames[Wrap(key)].sharp.size() == 2);
    }
}

}  // namespace
}  // namespace tonvista
