// The engine's word-at-a-time and block searches, each held against the plain loop it stands for.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "engine/BlockSearch.h"
#include "engine/Row.h"
#include "engine/Text.h"

namespace tonvista {
namespace {

// Texts over a small alphabet, so that the characters looked for turn up often, spaces included.
class RandomText {
public:
    explicit RandomText(std::string_view alphabet) : alphabet_(alphabet), pick_(0, alphabet.size() - 1) {}

    std::string Of(std::size_t length) {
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

std::string OverlaidByteByByte(std::string lower, std::string_view upper) {
    for (std::size_t i = 0; i < lower.size(); ++i)
        if (upper[i] != ' ') lower[i] = upper[i];
    return lower;
}

std::string RelabelledByteByByte(std::string row, std::string_view reference) {
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] != ' ') row[i] = reference[i];
    return row;
}

TEST(Row, OverlayAndRelabelAgreeWithAByteLoop) {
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

TEST(Find, FindsACharacterWhereAByteLoopDoes) {
    RandomText texts("/o \x80\xaf");
    for (int i = 0; i < 20000; ++i) {
        const std::string text = texts.Of(texts.Below(40));
        for (char c : {'/', '\x80', '\xaf', 'x'}) {
            ASSERT_EQ(detail::Find(text, c), text.find(c)) << text << " " << c;
        }
    }
}

// Each search against std::string_view::find, with keys that are often almost there: their first
// and last bytes recur in the text, so the block searches meet many candidates that fail.
template <typename Search>
void AgreesWithFind(Search search) {
    RandomText texts("scd\r\no");
    for (int i = 0; i < 3000; ++i) {
        const std::string text = texts.Of(texts.Below(300));
        const std::string key = texts.Of(1 + texts.Below(6));
        ASSERT_EQ(search(text, key), std::string_view(text).find(key)) << text << " / " << key;
    }
}

TEST(BlockSearch, PlainSearchAgreesWithFind) {
    AgreesWithFind([](std::string_view text, std::string_view key) { return detail::FindPlain(text, key); });
}

TEST(BlockSearch, WidestSearchAgreesWithFind) {
    AgreesWithFind([](std::string_view text, std::string_view key) { return detail::FindFirst(text, key); });
}

#if defined(TONVISTA_BLOCK_SEARCH)
TEST(BlockSearch, Sse2AgreesWithFind) {
    AgreesWithFind([](std::string_view text, std::string_view key) {
        return key.size() > text.size() ? std::string_view::npos : detail::FindSse2(text, key);
    });
}

TEST(BlockSearch, Avx2AgreesWithFind) {
    if (!detail::HasAvx2()) GTEST_SKIP() << "this processor has no AVX2";
    AgreesWithFind([](std::string_view text, std::string_view key) {
        return key.size() > text.size() ? std::string_view::npos : detail::FindAvx2(text, key);
    });
}
#endif

}  // namespace
}  // namespace tonvista
