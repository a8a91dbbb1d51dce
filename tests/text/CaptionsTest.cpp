// The captions that --print words once for the whole run and appends in UTF-8 for each entry: the
// same bytes as the QString captions, in English and in Japanese, and the patterns they are made of.
#include "text/ReadingTexts.h"
#include "text/StatusTexts.h"
#include "text/TextPattern.h"

#include <gtest/gtest.h>

#include <string>

#include <QCoreApplication>
#include <QLocale>

#include "engine/ChordReading.h"
#include "engine/ScaleCatalogue.h"
#include "text/Translations.h"

namespace {

using tonvista::ScaleCatalogue;
using tonvista::ScaleStatus;

std::string Filled(const TextPattern& pattern, std::array<std::string_view, 3> values = {})
{
    std::string out = "before ";
    pattern.Append(out, values);
    return out;
}

TEST(TextPattern, FillsThePlacesAsArgDoes)
{
    EXPECT_EQ(Filled(TextPattern(QStringLiteral("line %1"), 1), {"3"}), "before line 3");
    EXPECT_EQ(Filled(TextPattern(QStringLiteral("%1 行目"), 1), {"3"}), "before 3 行目");
    EXPECT_EQ(Filled(TextPattern(QStringLiteral("no place"), 0)), "before no place");
    // Several at once, out of order, repeated: each value where arg() puts it, never read again.
    EXPECT_EQ(Filled(TextPattern(QStringLiteral("%2 then %1, %2 again"), 2), {"a", "%1"}),
              "before %1 then a, %1 again");
    EXPECT_EQ(Filled(TextPattern(QStringLiteral("%1 read as %2: %3"), 3), {"Cmaj7", "CM7", "C E G B"}),
              "before Cmaj7 read as CM7: C E G B");
    // A single value goes to the lowest place, as with arg(); the rest stays as written.
    EXPECT_EQ(Filled(TextPattern(QStringLiteral("%2 and %3"), 1), {"x"}), "before x and %3");
}

TEST(TextPattern, KnowsWhatALineWouldHaveToEscape)
{
    EXPECT_TRUE(TextPattern(QStringLiteral("line %1"), 1).Plain());
    EXPECT_FALSE(TextPattern(QStringLiteral("line\t%1"), 1).Plain());
    EXPECT_FALSE(TextPattern(QStringLiteral("line %1\u0085"), 1).Plain());
    EXPECT_FALSE(TextPattern(QStringLiteral("line %1"), 1).LocaleNumbers());
    EXPECT_TRUE(TextPattern(QStringLiteral("line %L1"), 1).LocaleNumbers());
}

TEST(IsPlainUtf8, TakesWellFormedTextWithoutControlCharacters)
{
    struct Case {
        const char* text;
        bool plain;
    };
    // clang-format off
    const Case cases[] = {
        {"",                         true},
        {"scDorian  Dorian mode",    true},
        {"Hirajoshi 平調子",          true},
        {"\xF0\x9F\x8E\xB5",         true},    // beyond the first plane
        {"C\x01",                    false},
        {"C\x7F",                    false},
        {"C\xC2\x9B",                false},   // C1, which OnOneLine escapes
        {"C\xC2\xA0",                true},
        {"\xFF",                     false},
        {"C\xC2",                    false},   // cut short
        {"\xC0\xAF",                 false},   // overlong
        {"\xE0\x80\xAF",             false},
        {"\xED\xA0\x80",             false},   // a surrogate
        {"\xF4\x90\x80\x80",         false},   // beyond U+10FFFF
        {"\xEF\xBB\xBF" "C",         false},   // a byte-order mark, left to Qt
        {"\xEF\xBF\xBE",             false},   // a noncharacter
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsPlainUtf8(c.text), c.plain);
        // What is plain comes out of QString as it went in.
        if (c.plain) {
            EXPECT_EQ(QString::fromUtf8(c.text).toStdString(), c.text);
        }
    }
    // Wherever in a longer text a byte stands that is no printable ASCII, it is found.
    for (std::size_t at = 0; at < 20; ++at) {
        for (const char bad : {'\x00', '\x1F', '\x7F', '\x80', '\xFF'}) {
            std::string text(20, 'C');
            text[at] = bad;
            SCOPED_TRACE(testing::Message() << at << " " << int(static_cast<unsigned char>(bad)));
            EXPECT_FALSE(IsPrintableAscii(text));
            EXPECT_FALSE(IsPlainUtf8(text));
        }
        for (const char good : {' ', '~'}) {
            std::string text(20, 'C');
            text[at] = good;
            EXPECT_TRUE(IsPrintableAscii(text));
            EXPECT_TRUE(IsPlainUtf8(text));
        }
    }
    EXPECT_TRUE(IsPrintableAscii(" Dm7~"));
    EXPECT_FALSE(IsPrintableAscii("Dm7\t"));
    EXPECT_FALSE(IsPrintableAscii("\xEF\xBC\xA4"));
}

// The captions appended are those the window shows, in either language.
void ExpectTheSameCaptions()
{
    const ScaleCatalogue catalogue =
        ScaleCatalogue::FromText("scDorian  Dorian mode\nscHirajoshi  Hirajoshi 平調子\nscCtl \x01\n");
    const ScaleCaptions scaleCaptions;
    EXPECT_TRUE(scaleCaptions.Plain());
    using Kind = ScaleStatus::Kind;
    const ScaleStatus statuses[] = {
        {Kind::Named, 0}, {Kind::Named, 1}, {Kind::Named, 9}, {Kind::AskForName, 0}, {Kind::Undefined, 0}};
    for (const ScaleStatus& status : statuses) {
        SCOPED_TRACE(status.nameLine);
        std::string out;
        ASSERT_TRUE(scaleCaptions.Append(out, catalogue, status));
        EXPECT_EQ(out, StatusTexts::Scale(catalogue, status).toStdString());
    }
    // A name line that OnOneLine would escape is left to it.
    std::string out;
    EXPECT_FALSE(scaleCaptions.Append(out, catalogue, {Kind::Named, 2}));
    EXPECT_EQ(out, "");

    ReadingCaptions readingCaptions;
    EXPECT_TRUE(readingCaptions.Plain());
    for (const char* entry : {"Cmaj7", " Cmaj7 ", "C9", "Cm9", "C11", "C13", "Cm13th", "Cdim", "Ab/G9", "Cmaj7/G9",
                              "Abm/Gdim", "C+", "Dm7", "C on E"}) {
        SCOPED_TRACE(entry);
        const tonvista::ChordReading reading = tonvista::ReadChordText(entry);
        std::string caption;
        ASSERT_TRUE(readingCaptions.Append(caption, entry, reading));
        EXPECT_EQ(caption, ReadingTexts::Caption(QString::fromUtf8(entry), reading).toStdString());
    }
    std::string caption;
    EXPECT_FALSE(readingCaptions.Append(caption, "Cmaj7\u3000", tonvista::ReadChordText("Cmaj7\u3000")));
    EXPECT_EQ(caption, "");
}

TEST(Captions, AreTheWindowsInEnglish) { ExpectTheSameCaptions(); }

TEST(Captions, AreTheWindowsInJapanese)
{
    int argc = 1;
    char name[] = "tonvista_text_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    InstallTranslations(QLocale(QLocale::Japanese, QLocale::Japan));
    ASSERT_EQ(StatusTexts::FirstCharacterError().toStdString(), "Tonvista - [Error]1文字目はA～Zにしてください");
    ExpectTheSameCaptions();
    InstallTranslations(QLocale(QLocale::English));
}

}  // namespace
