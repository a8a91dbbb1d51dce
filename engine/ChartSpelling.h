// The spellings of lead sheets brought to the forms the chord parser reads: "Cmaj7" to "CM7", "C°" to
// "Cm(b5)", "Ｃｍ７" to "Cm7". The parser runs these steps itself; the caption uses them to say how
// an entry was read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/detail/Text.h"

namespace tonvista {

// PlainEntryText("Ｇ７（♭９）") == "G7(b9)": full-width letters, digits and signs as their plain forms,
// the ideographic space as a space, "♭" as "b", "♯" as "#", "♮" dropped, "−" as "-". Every other
// text comes back as it is.
std::string PlainEntryText(std::string_view text);

// ChartQuality("maj7") == "M7", ChartQuality("7sus") == "7sus4", ChartQuality("m7") == "m7": a
// quality, without root and bass, in the form the parser reads literally. A quality without any of
// the lead-sheet spellings comes back unchanged.
std::string ChartQuality(std::string_view quality);

namespace detail {

// PlainText for a text that holds a byte above 127.
std::string_view PlainTextOfUnicode(std::string_view text, TextScratch& scratch);

// Whether a text holds a byte above 127, a few overlapping word loads for a text of any length.
inline bool HasByteAbove127(std::string_view text)
{
    const char* const p = text.data();
    const std::size_t n = text.size();
    const auto load = [p]<class Word>(std::size_t at, Word) {
        Word word;
        std::memcpy(&word, p + at, sizeof word);
        return word;
    };
    if (n >= 8) {
        std::uint64_t bits = load(n - 8, std::uint64_t{});
        for (std::size_t at = 0; at + 8 <= n; at += 8) bits |= load(at, std::uint64_t{});
        return (bits & 0x8080808080808080u) != 0;
    }
    if (n >= 4) return ((load(0, std::uint32_t{}) | load(n - 4, std::uint32_t{})) & 0x80808080u) != 0;
    unsigned bits = 0;
    for (std::size_t at = 0; at < n; ++at) bits |= static_cast<unsigned char>(p[at]);
    return (bits & 0x80u) != 0;
}

// PlainEntryText without allocating: the text itself when it holds no character to replace, or
// else the replaced text in scratch. Inline, since every entry is looked at and almost none is
// anything but ASCII.
inline std::string_view PlainText(std::string_view text, TextScratch& scratch)
{
    return HasByteAbove127(text) ? PlainTextOfUnicode(text, scratch) : text;
}

// The text of an entry as the splitter takes it: in its plain forms and without spaces, but for a
// scale's key, which is looked up in the catalogue as it was written ("DscB♭Blues" is no "DscBbBlues").
std::string_view EntryTextOf(std::string_view text, TextScratch& plainRoom, TextScratch& spaceRoom);

// Room for a rewritten quality: a spelling may grow to six characters for each it is written in
// ("o" becomes "m(b5)"), and an entry's quality is rarely longer than 40.
using QualityScratch = Scratch<256>;

// Characters of which every lead-sheet spelling holds one ("-Δ7" the Δ, "m(maj7)" the "a"): a
// quality with none of them ("m7", "7(9)", "m7b5") is read as it is written without a closer look.
inline constexpr auto kMayRewrite = [] {
    std::array<bool, 256> may{};
    for (char c : std::string_view("j^/o+asiM")) may[static_cast<unsigned char>(c)] = true;
    for (int c = 0x80; c < 0x100; ++c) may[c] = true;
    return may;
}();

// ChartQualityOf for a quality that NeedsRewriting.
std::string_view RewriteQuality(std::string_view quality, QualityScratch& scratch);

// Whether a rewriting rule applies to a quality, looked at only where it holds one of kMayRewrite:
// "maj7" and "C+" do, "M7", "dim", "7sus4", "add9", "7+5" and "omit" do not.
inline bool NeedsRewriting(std::string_view q)
{
    for (std::size_t i = 0; i < q.size(); ++i) {
        const char c = q[i];
        if (!kMayRewrite[static_cast<unsigned char>(c)]) continue;
        const char before = i > 0 ? q[i - 1] : '\0';
        const char next = At(q, i + 1);
        switch (c) {
            case 'j':
            case '^': return true;
            case '/':
                if (before == '6' && next == '9') return true;
                break;
            case 'i':
                if (i == 1 && before == 'm' && next != 't') return true;
                break;
            case 'M':
                if (next == 'a' || next == 'A' || next == '9' || next == '1') return true;
                break;
            case 'o':
                if (next != 'n' && next != 'm' && next != 'M') return true;
                break;
            case '+':
                if (next != '5' && next != '9' && next != '1') return true;
                break;
            case 'a':
                if (before == 'm' || before == 'M') return true;
                if (next == 'u' && At(q, i + 2) == 'g' && (before == '7' || At(q, i + 3) == '7')) return true;
                break;
            case 's':
                if (next == 'u' && At(q, i + 2) == 's' && At(q, i + 3) != '4') return true;
                break;
            default: return true;  // above 127: "Δ", "°", "ø"
        }
    }
    return false;
}

// ChartQuality without allocating, the same way.
inline std::string_view ChartQualityOf(std::string_view quality, QualityScratch& scratch)
{
    return NeedsRewriting(quality) ? RewriteQuality(quality, scratch) : quality;
}

// Where the bass of a chord's suffix begins: its first "/" that is not the "/" of "6/9", or npos.
std::size_t BassSlash(std::string_view suffix);

// Whether the "/" at index at of a suffix is the one of "6/9" ("C6/9", "Cm6/9"), which is no bass.
constexpr bool IsSixNineSlash(std::string_view suffix, std::size_t at)
{
    return at > 0 && suffix[at - 1] == '6' && At(suffix, at + 1) == '9';
}

}  // namespace detail
}  // namespace tonvista
