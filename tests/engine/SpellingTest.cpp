// The engine's spelling tables and the reading of a typist's accidentals.
#include "engine/Spelling.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tonvista {
namespace {

using detail::kLetters;
using detail::kLettersAbove;
using detail::kNames;

TEST(PitchClassNames, EveryNameReadsAsItsPitchClass)
{
    for (int pc = 0; pc < CellCount; ++pc) {
        for (const std::string_view name : {kNames[pc].sharp, kNames[pc].chart, kNames[pc].minor}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(detail::PitchClassOf(name), pc);
            EXPECT_TRUE(name.size() == 1 || name[1] == '#' || name[1] == 'b');
        }
        EXPECT_EQ(kNames[pc].sharp.find('b'), std::string_view::npos) << pc;
    }
}

// A second lies one letter above, a third two, and so on as the labels are numbered; the tritone is
// counted as a raised fourth. From every note letter, each interval then takes one accidental at most.
TEST(LettersAbove, CountsTheLettersOfEachIntervalLabel)
{
    for (int semitones = 0; semitones < CellCount; ++semitones) {
        const std::string_view label = FullIntervalRow.substr(semitones * CellWidth, 2);
        SCOPED_TRACE(label);
        EXPECT_EQ(kLettersAbove[semitones], label == "tt" ? 3 : label[1] - '1');
        for (int letter = 0; letter < static_cast<int>(kLetters.size()); ++letter) {
            const PitchClass note = detail::PitchClassOf(kLetters.substr(letter, 1));
            EXPECT_NE(
                detail::SpellOnLetter(detail::LetterAbove(letter, kLettersAbove[semitones]), Wrap(note + semitones)),
                "")
                << kLetters[letter];
        }
    }
}

struct AccidentalCase {
    char typed;
    char accidental;
};

TEST(AccidentalOf, ReadsAQuickTypistsThreeAndCapitalBAsSharpAndFlat)
{
    // clang-format off
    constexpr AccidentalCase kCases[] = {
        {'#', '#'}, {'3', '#'}, {'b', 'b'}, {'B', 'b'}, {'x', '\0'}, {'2', '\0'}, {'\0', '\0'},
    };
    // clang-format on
    for (const AccidentalCase& c : kCases) {
        SCOPED_TRACE(std::string(1, c.typed));
        EXPECT_EQ(detail::AccidentalOf(c.typed), c.accidental);
    }
}

}  // namespace
}  // namespace tonvista
