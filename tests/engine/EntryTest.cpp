#include "engine/Entry.h"

#include <gtest/gtest.h>

namespace tonvista {
namespace {

struct SplitCase {
    const char* text;
    const char* root;
    const char* quality;
    const char* bass;
    const char* lower;
    bool scale;
    bool modeGuide;
};

// clang-format off
constexpr SplitCase kSplitCases[] = {
    // text             root  quality       bass  lower        scale  mode guide
    {"",                "",   "",           "",   "",          false, false},
    {"Dm7",             "D",  "m7",         "",   "",          false, false},
    {"Bb7",             "Bb", "7",          "",   "",          false, false},
    {"BB7",             "B",  "B7",         "",   "",          false, false},   // only "b" is a flat here
    {"D/F#",            "D",  "",           "F#", "",          false, false},
    {"ConE",            "C",  "",           "E",  "",          false, false},
    {"C/",              "C",  "",           "",   "",          false, false},
    {"G/Bb",            "G",  "",           "Bb", "",          false, false},
    {"Dm7/G",           "D",  "m7",         "G",  "",          false, false},
    // more than a note after the slash is a chord of its own under the one before it
    {"Abm/G7",          "Ab", "m",          "G",  "G7",        false, false},
    {"AbmonG7",         "Ab", "m",          "G",  "G7",        false, false},
    {"D/F#m",           "D",  "",           "F#", "F#m",       false, false},
    {"DonF#m",          "D",  "",           "F#", "F#m",       false, false},
    {"Abm/G7/B",        "Ab", "m",          "G",  "G7/B",      false, false},
    {"CmM7(b5)omit1/C", "C",  "mM7(b5)omit1", "C", "",         false, false},
    // a scale's key keeps its "on"; only "/" ends it
    {"DscDorian",       "D",  "scDorian",   "",   "",          true,  false},
    {"CscIonian",       "C",  "scIonian",   "",   "",          true,  false},
    {"EscDorian/Bb",    "E",  "scDorian",   "Bb", "",          true,  false},
    {"DscDorian/C7",    "D",  "scDorian",   "C",  "C7",        true,  false},
    {"ESC",             "E",  "SC",         "",   "",          true,  true},
    {"Esc/G",           "E",  "sc",         "G",  "",          true,  false},   // not a bare "sc"
    {"Esc/",            "E",  "sc",         "",   "",          true,  false},
    {"C7/Dsc",          "C",  "7",          "D",  "Dsc",       false, false},
    // "sc" opens a scale only right after the root
    {"Cdimsc",          "C",  "dimsc",      "",   "",          false, false},
};
// clang-format on

TEST(SplitEntry, TakesAnEntryApartIntoViewsOfItsText)
{
    for (const auto& [text, root, quality, bass, lower, scale, modeGuide] : kSplitCases) {
        SCOPED_TRACE(text);
        const std::string_view entry = text;
        const Entry parts = SplitEntry(entry);
        EXPECT_EQ(parts.root, root);
        EXPECT_EQ(parts.quality, quality);
        EXPECT_EQ(parts.bass, bass);
        EXPECT_EQ(parts.lower, lower);
        EXPECT_EQ(parts.scale, scale);
        EXPECT_EQ(parts.modeGuide, modeGuide);
        for (std::string_view part : {parts.root, parts.quality, parts.bass, parts.lower}) {
            if (part.empty()) continue;
            EXPECT_GE(part.data(), entry.data());
            EXPECT_LE(part.data() + part.size(), entry.data() + entry.size());
        }
    }
}

TEST(SplitSuffix, SplitsWhatFollowsARootGivenApart)
{
    const Entry parts = SplitSuffix("C", "onE7");
    EXPECT_EQ(parts.root, "C");
    EXPECT_EQ(parts.quality, "");
    EXPECT_EQ(parts.bass, "E");
    EXPECT_EQ(parts.lower, "E7");
}

TEST(StartsWithNoteLetter, TakesAToGInEitherCaseOnly)
{
    struct Case {
        const char* text;
        bool evaluated;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {"C",      true},
        {"dm7",    true},
        {"G7",     true},
        {"a,c,e",  true},
        {"H7",     false},   // the next letters after G
        {"h",      false},
        {"@",      false},   // the bytes just before A and a
        {"`",      false},
        {" C",     false},   // a leading space
        {"",       false},
        {"\xEF\xBC\xA3", false},  // a full-width C
    };
    // clang-format on
    for (const auto& [text, evaluated] : kCases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StartsWithNoteLetter(text), evaluated);
    }
}

}  // namespace
}  // namespace tonvista
