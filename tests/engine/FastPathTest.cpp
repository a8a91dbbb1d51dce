// The engine's speed machinery (engine/detail), each piece held against the plain twin it stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/PitchClassSet.h"
#include "engine/Row.h"
#include "engine/ScaleCatalogue.h"
#include "engine/Theory.h"
#include "engine/detail/Ascii.h"
#include "engine/detail/BlockSearch.h"
#include "engine/detail/EarlierKeys.h"
#include "engine/detail/IndexedText.h"
#include "engine/detail/KeyIndex.h"
#include "engine/detail/PlainText.h"
#include "engine/detail/ScaleIndex.h"
#include "engine/detail/SelectBySpaces.h"
#include "engine/detail/Text.h"

namespace tonvista {
namespace {

// Texts over a small alphabet, so that the characters looked for turn up often, spaces included.
class RandomText {
public:
    explicit RandomText(std::string_view alphabet) : alphabet_(alphabet), pick_(0, alphabet.size() - 1) {}

    std::string Of(std::size_t length)
    {
        std::string text(length, ' ');
        for (char& c : text) c = alphabet_[pick_(random_)];
        return text;
    }

    std::size_t Below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_); }

private:
    std::string_view alphabet_;
    std::uniform_int_distribution<std::size_t> pick_;
    std::mt19937 random_{20261223};
};

std::string OverlaidByteByByte(std::string lower, std::string_view upper)
{
    for (std::size_t i = 0; i < lower.size(); ++i)
        if (upper[i] != ' ') lower[i] = upper[i];
    return lower;
}

std::string RelabelledByteByByte(std::string row, std::string_view reference)
{
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] != ' ') row[i] = reference[i];
    return row;
}

TEST(Row, OverlayAndRelabelAgreeWithAByteLoop)
{
    // Spaces, labels and the bytes around a space that carries between bytes would break: 0x1F, 0x21,
    // 0x7F, 0x80, 0xA0.
    RandomText texts(std::string_view("  p1M7|\x1f\x21\x7f\x80\xa0", 13));
    for (int i = 0; i < 20000; ++i) {
        const std::string a = texts.Of(RowLength), b = texts.Of(RowLength);
        detail::Row overlaid(a), relabelled(a);
        overlaid.Overlay(detail::Row(b));
        relabelled.Relabel(detail::Row(b));
        ASSERT_EQ(overlaid.View(), OverlaidByteByByte(a, b)) << a << " / " << b;
        ASSERT_EQ(relabelled.View(), RelabelledByteByByte(a, b)) << a << " / " << b;
    }
}

// Lengths that end on a whole word, on half a word and between, so that every tail is taken.
template <std::size_t N>
void SelectsAsTheByteLoopDoes(RandomText& texts)
{
    for (int i = 0; i < 5000; ++i) {
        std::array<char, N> where, ifSpace, otherwise;
        for (auto* chars : {&where, &ifSpace, &otherwise}) {
            const std::string text = texts.Of(N);
            std::copy(text.begin(), text.end(), chars->begin());
        }
        std::array<char, N> fast{}, plain{};
        detail::SelectBySpaces(fast, where, ifSpace, otherwise);
        detail::SelectBySpacesPlain(plain, where, ifSpace, otherwise);
        ASSERT_EQ(fast, plain) << std::string(where.begin(), where.end());
    }
}

TEST(SelectBySpaces, AgreesWithTheByteLoop)
{
    RandomText texts(std::string_view("  p1M7|\x1f\x21\x7f\x80\xa0", 13));
    SelectsAsTheByteLoopDoes<RowLength>(texts);
    SelectsAsTheByteLoopDoes<8>(texts);
    SelectsAsTheByteLoopDoes<13>(texts);
    SelectsAsTheByteLoopDoes<3>(texts);
}

TEST(Find, FindsACharacterWhereAByteLoopDoes)
{
    RandomText texts("/o \x80\xaf");
    for (int i = 0; i < 20000; ++i) {
        const std::string text = texts.Of(texts.Below(40));
        for (char c : {'/', '\x80', '\xaf', 'x'}) {
            ASSERT_EQ(detail::Find(text, c), detail::FindPlain(text, c)) << text << " " << c;
            ASSERT_EQ(detail::FindPlain(text, c), text.find(c)) << text << " " << c;
        }
    }
}

// Runs of ASCII of every length, ended by each kind of byte from 0x80 up, or by nothing.
TEST(AsciiLength, AgreesWithThePlainLoop)
{
    RandomText texts(std::string_view("a\x7f\0\x80\xc3\xff", 6));
    for (int i = 0; i < 20000; ++i) {
        const std::string text = std::string(texts.Below(40), 's') + texts.Of(texts.Below(12));
        ASSERT_EQ(detail::AsciiLength(text), detail::AsciiLengthPlain(text)) << text;
    }
}

// Short texts drop their spaces on the stack, long ones on the heap; both give the text without spaces.
TEST(WithoutSpaces, DropsEverySpaceOfATextOfAnyLength)
{
    RandomText texts(" C/o");
    for (int i = 0; i < 5000; ++i) {
        const std::string text = texts.Of(texts.Below(150));
        std::string plain = text;
        std::erase(plain, ' ');
        detail::TextScratch scratch;
        ASSERT_EQ(detail::WithoutSpaces(text, scratch), plain) << text;
    }
}

// Every text the chord parser looks for.
// clang-format off
constexpr detail::Needle kNeedles[] = {
    "-", "+", "sus4", "#5", "b5", "6", "M7", "7", "9", "1", "11", "13", "#n", "bn",
    "#9", "n9", "b9", "#11", "n11", "b11", "#13", "n13", "b13", "dim", "aug",
};
// clang-format on

template <class Text>
std::vector<bool> Found(const Text& text)
{
    std::vector<bool> found;
    for (const detail::Needle& needle : kNeedles) found.push_back(text.Contains(needle));
    return found;
}

// The two working texts go through the parser's own steps, in its order (a text only shrinks until
// the natural tensions are marked), and after each step hold the same text and find the same needles.
// Texts of up to 40 characters are indexed, outgrow the index as "n"s are put in, or are never indexed.
TEST(IndexedText, AgreesWithThePlainTextStepForStep)
{
    RandomText texts("-+#bn13579M6su4agdimotOT(),x");
    for (int i = 0; i < 5000; ++i) {
        std::string quality = texts.Of(texts.Below(37));
        if (i % 3 == 0) quality.insert(texts.Below(quality.size() + 1), i % 2 == 0 ? "omit" : "OMIT");
        SCOPED_TRACE(quality);
        detail::IndexedText indexed(quality);
        detail::PlainText plain(quality);
        const auto agree = [&](const char* step) {
            SCOPED_TRACE(step);
            ASSERT_EQ(indexed.View(), plain.View());
            ASSERT_EQ(indexed.Front(), plain.Front());
            ASSERT_EQ(indexed.AfterOmit(), plain.AfterOmit());
            ASSERT_EQ(Found(indexed), Found(plain));
        };
        agree("as typed");
        if (indexed.Front() == '-') {
            indexed.SetFront('m');
            plain.SetFront('m');
            agree("front");
        }
        indexed.ReplaceAll("-", 'b');
        plain.ReplaceAll("-", 'b');
        agree("minus");
        indexed.ReplaceAll("+", '#');
        plain.ReplaceAll("+", '#');
        agree("plus");
        indexed.ReplaceAll("9", "n9");
        plain.ReplaceAll("9", "n9");
        agree("ninths");
        indexed.ReplaceAll("11", "n11");
        plain.ReplaceAll("11", "n11");
        agree("elevenths");
        indexed.ReplaceAll("13", "n13");
        plain.ReplaceAll("13", "n13");
        agree("thirteenths");
        indexed.ReplaceAll("#n", "#");
        plain.ReplaceAll("#n", "#");
        agree("sharp");
        indexed.ReplaceAll("bn", "b");
        plain.ReplaceAll("bn", "b");
        agree("flat");
    }
}

// Texts of lines with few "sc" (where the index is kept) and with many (where it is not), searched
// for keys that begin with "sc" and for some that do not, cut from the text or made up.
TEST(KeyIndex, FindsWhatThePlainSearchFinds)
{
    RandomText texts("scab\r\nX");
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        const bool dense = i % 2 == 1;
        const std::size_t length = texts.Below(400);
        while (text.size() < length)
            text += "sc" + (dense ? texts.Of(texts.Below(4)) : texts.Of(texts.Below(6)) + std::string(40, '|'));
        const detail::KeyIndex index(text);
        for (int k = 0; k < 20; ++k) {
            const std::string key = k % 2 == 0 || text.size() < 2
                                        ? "sc" + texts.Of(texts.Below(5))
                                        : text.substr(texts.Below(text.size() - 1), 1 + texts.Below(6));
            ASSERT_EQ(index.Find(text, key), detail::FindKeyPlain(text, key)) << text << " / " << key;
        }
        ASSERT_EQ(index.Find(text, ""), std::string_view::npos);
    }
}

// Each search against std::string_view::find, with keys that are often almost there: their first
// and last bytes recur in the text, so the block searches meet many candidates that fail.
template <typename Search>
void AgreesWithFind(Search search)
{
    RandomText texts("scd\r\no");
    for (int i = 0; i < 3000; ++i) {
        const std::string text = texts.Of(texts.Below(300));
        const std::string key = texts.Of(1 + texts.Below(6));
        ASSERT_EQ(search(text, key), std::string_view(text).find(key)) << text << " / " << key;
    }
}

TEST(BlockSearch, PlainSearchAgreesWithFind)
{
    AgreesWithFind([](std::string_view text, std::string_view key) { return detail::FindPlain(text, key); });
}

TEST(BlockSearch, WidestSearchAgreesWithFind)
{
    AgreesWithFind([](std::string_view text, std::string_view key) { return detail::FindFirst(text, key); });
}

#if defined(TONVISTA_BLOCK_SEARCH)
TEST(BlockSearch, Sse2AgreesWithFind)
{
    AgreesWithFind([](std::string_view text, std::string_view key) {
        return key.size() > text.size() ? std::string_view::npos : detail::FindSse2(text, key);
    });
}

TEST(BlockSearch, Avx2AgreesWithFind)
{
    if (!detail::HasAvx2()) GTEST_SKIP() << "this processor has no AVX2";
    AgreesWithFind([](std::string_view text, std::string_view key) {
        return key.size() > text.size() ? std::string_view::npos : detail::FindAvx2(text, key);
    });
}
#endif

TEST(OccursEarlier, AgreesWithOneSearchPerKey)
{
    // Random catalogues of few distinct letters, so that keys repeat, begin one another and hide
    // inside other lines; every "sc" of the text is a stretch of some length.
    std::mt19937 random(9);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = 20 + static_cast<int>(random() % 400);
        while (static_cast<int>(text.size()) < length) {
            const unsigned pick = random() % 6;
            text += pick < 2 ? "sc" : pick == 2 ? "\r\n" : std::string(1, "abs c"[random() % 5]);
        }
        std::vector<detail::Stretch> stretches;
        for (std::size_t at = text.find("sc"); at != std::string::npos; at = text.find("sc", at + 1)) {
            const std::size_t most = std::min<std::size_t>(text.size() - at, 14);
            stretches.push_back({at, 2 + random() % (most - 1)});
        }
        std::shuffle(stretches.begin(), stretches.end(), random);
        ASSERT_EQ(detail::OccursEarlier(text, stretches), detail::OccursEarlierPlain(text, stretches)) << text;
    }
}

TEST(OccursEarlier, AgreesWithOneSearchPerKeyOnRunsAndLongKeys)
{
    // Runs of "sc" and keys that begin and end one another, some as long as whole lines of runs, in
    // any order, with now and then an empty one: the walk's branches and failure links all get used.
    std::mt19937 random(17);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const int length = 10 + static_cast<int>(random() % 600);
        while (static_cast<int>(text.size()) < length) {
            const unsigned pick = random() % 10;
            if (pick < 3)
                text.append(random() % 40, 's').append("c");
            else if (pick < 6)
                for (unsigned k = random() % 30; k > 0; --k) text += "sc";
            else if (pick == 6)
                text += "\r\n";
            else
                text += "abcs /"[random() % 6];
        }
        std::vector<detail::Stretch> stretches;
        for (int k = static_cast<int>(random() % 60); k > 0; --k) {
            const std::size_t at = random() % text.size();
            const std::size_t most = text.size() - at;
            const std::size_t length = random() % 4 == 0 ? most : random() % std::min<std::size_t>(most + 1, 80);
            stretches.push_back({at, length});
        }
        ASSERT_EQ(detail::OccursEarlier(text, stretches), detail::OccursEarlierPlain(text, stretches)) << text;
    }
}

// A random catalogue: keys over few letters, so that they begin, end and hide in one another, in
// either letter case; runs of "sc"; comments; rows, short rows, and lines that are no row; line
// breaks of every kind.
std::string RandomCatalogue(std::mt19937& random)
{
    // clang-format off
    static constexpr std::string_view kRows[] = {
        "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |", "p1|  |M2|  |M3|p4|  |p5|  |M6|  |M7|",
        "P1|m2|  |m3|  |p4|tt|  |m6|  |m7|  |", "p1|  |  |  |M3|  |  |p5|",
        "x", "p1|", "  |  |  |", "p1 |M2|", "",
    };
    // clang-format on
    static constexpr std::string_view kBreaks[] = {"\r\n", "\n", "\r"};
    std::string text;
    for (int lines = 2 + static_cast<int>(random() % 40); lines > 0; --lines) {
        switch (random() % 9) {
            case 0:
            case 1:
            case 2: {
                std::string key = random() % 5 == 0 ? "xSc" : random() % 2 ? "sc" : "SC";
                for (unsigned k = random() % 6; k > 0; --k) key += "abAsc"[random() % 5];
                text += key;
                if (random() % 2) text += " /\t"[random() % 3] + std::string("name sc") + "ab"[random() % 2];
                break;
            }
            case 3:
            case 8:
                if (random() % 2) {
                    for (unsigned k = 1 + random() % 12; k > 0; --k) text += "sc";
                } else {
                    // a line where keys hide inside other words, and end one another
                    for (unsigned k = random() % 30; k > 0; --k) text += "sScab /"[random() % 7];
                }
                break;
            case 4: text += random() % 2 ? ">scab comment" : ">"; break;
            default: text += kRows[random() % std::size(kRows)];
        }
        text += kBreaks[random() % std::size(kBreaks)];
    }
    if (random() % 2) text.pop_back();
    return text;
}

TEST(ScaleIndex, AgreesWithOneWalkAndOneSearchPerKey)
{
    std::mt19937 random(21);
    for (int round = 0; round < 1000; ++round) {
        const std::string text = RandomCatalogue(random);
        const ScaleCatalogue catalogue = ScaleCatalogue::FromText(text);
        for (int ask = 0; ask < 8; ++ask) {
            const PitchClassSet wanted =
                ask == 0 ? PitchClassSet() : PitchClassSet::FromBits(random() & random() & random());
            const std::string_view root = ask % 2 ? "Bb" : "";
            ASSERT_EQ(detail::ScaleRequests(catalogue.Scales(), catalogue.Lines(), wanted, root),
                      detail::ScaleRequestsPlain(catalogue.Lines(), catalogue.LoweredText(), wanted, root))
                << text << "\nwanted " << wanted.Bits();
        }
    }
}

TEST(ScaleIndex, FittingScalesAsOneWalkPerPress)
{
    // What F4 shows for an entry is the plain walk's answer on the entry's root.
    std::mt19937 random(5);
    for (int round = 0; round < 200; ++round) {
        const std::string text = RandomCatalogue(random);
        const ScaleCatalogue catalogue = ScaleCatalogue::FromText(text);
        for (const auto& [entry, root, wanted] :
             {std::tuple("C", "C", PitchClassSet{0, 4, 7}), std::tuple("Dm7", "D", PitchClassSet{0, 3, 7, 10}),
              std::tuple("C,G", "C", PitchClassSet{0, 7})})
            ASSERT_EQ(FittingScales(catalogue, entry),
                      detail::ScaleRequestsPlain(catalogue.Lines(), catalogue.LoweredText(), wanted, root))
                << text << "\nentry " << entry;
    }
}

}  // namespace
}  // namespace tonvista
