/*
 * Takes file names from bytes to QString and back and expects the same bytes, whether or not they
 * are valid UTF-8: a table of names feeds the round trip, and two fixed pairs pin each direction
 * on its own.
 */
#include "text/FileNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
    const char* what;
    std::string bytes;
};

// clang-format off
const NameCase kNameCases[] = {
    {"ASCII",               "Scale.txt"},
    {"UTF-8",               "スケール.txt"},
    {"a Latin-1 byte",      "latin1-\xe9.txt"},
    {"a cut-off sequence",  "a\xe3\x82"},
    {"an encoded surrogate", "\xed\xb3\xa9"},
    {"an overlong slash",   "\xc0\xaf"},
    {"outside Unicode",     "\xf4\x90\x80\x80"},
    {"four bytes, then one", "\xf0\x9f\x8e\xb9\xff"},
};
// clang-format on

TEST(FileNameText, KeepsEveryByteForTheOpening)
{
    for (const NameCase& name : kNameCases) {
        SCOPED_TRACE(name.what);
        const QString text = FileNameText(name.bytes);
        EXPECT_EQ(FileNameBytes(text), name.bytes);
    }
}

TEST(FileNameText, ReadsUtf8AsText)
{
    // The round trip would also pass if both directions garbled a name alike.
    EXPECT_EQ(FileNameText("スケール.txt"), QStringLiteral("スケール.txt"));
    EXPECT_EQ(FileNameBytes(QStringLiteral("\U0001F3B9")), "\xf0\x9f\x8e\xb9");
}

}  // namespace
