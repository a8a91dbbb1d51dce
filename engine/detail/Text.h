// Small text helpers of the engine. Entry texts are a few ASCII characters long, so loops that the
// compiler inlines beat calls into the C library's searches, and working copies live on the stack.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace tonvista::detail {

// Only the ASCII letters change case; every other byte, UTF-8 included, stays as it is.
constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool StartsWith(std::string_view text, std::string_view part)
{
    if (part.size() > text.size()) return false;
    for (std::size_t i = 0; i < part.size(); ++i)
        if (text[i] != part[i]) return false;
    return true;
}

// The text from index at on, without substr's check: callers stay inside the text.
constexpr std::string_view From(std::string_view text, std::size_t at) { return {text.data() + at, text.size() - at}; }

// The first index of c in text from index from on, or npos, a byte at a time: what Find must agree
// with, and how it finishes.
constexpr std::size_t FindPlain(std::string_view text, char c, std::size_t from = 0)
{
    for (std::size_t at = from; at < text.size(); ++at)
        if (text[at] == c) return at;
    return std::string_view::npos;
}

// Find("Abm/G7", '/') == 3: the first index of c in text, or npos. Eight characters at a time where
// words keep their lowest byte first (x86, ARM): entries are scanned several times each, and byte
// loops add up.
inline std::size_t Find(std::string_view text, char c)
{
    std::size_t at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101;
        constexpr std::uint64_t low7 = ones * 0x7F;
        const std::uint64_t pattern = ones * static_cast<unsigned char>(c);
        for (; at + 8 <= text.size(); at += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + at, sizeof word);
            const std::uint64_t t = word ^ pattern;
            // The high bit of each byte equal to c, without carries between bytes.
            const std::uint64_t equal = ~(((t & low7) + low7) | t | low7);
            if (equal != 0) return at + static_cast<std::size_t>(std::countr_zero(equal)) / 8;
        }
    }
    return FindPlain(text, c, at);
}

// The first index of part in text, or npos.
constexpr std::size_t Find(std::string_view text, std::string_view part)
{
    if (part.empty() || part.size() > text.size()) return std::string_view::npos;
    const std::size_t last = text.size() - part.size();
    for (std::size_t at = 0; at <= last; ++at)
        if (text[at] == part[0] && StartsWith(From(text, at), part)) return at;
    return std::string_view::npos;
}

constexpr bool Contains(std::string_view text, std::string_view part)
{
    return Find(text, part) != std::string_view::npos;
}

// The character at index i, or '\0' past the end.
constexpr char At(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

// Room for a working copy of a text: on the stack for texts as short as entries are, on the heap
// for the rare longer one, so that an evaluation allocates nothing but its result.
template <std::size_t Inline>
class Scratch {
public:
    // Room for size characters; what an earlier call handed out is no longer valid.
    char* Room(std::size_t size)
    {
        if (size <= Inline) return local_.data();
        heap_ = std::make_unique_for_overwrite<char[]>(size);
        return heap_.get();
    }

private:
    std::array<char, Inline> local_;
    std::unique_ptr<char[]> heap_;
};

using TextScratch = Scratch<64>;

// WithoutSpaces("C on E", scratch) == "ConE": the text without its spaces, copied into scratch only
// when there is a space to drop.
inline std::string_view WithoutSpaces(std::string_view text, TextScratch& scratch)
{
    if (Find(text, ' ') == std::string_view::npos) return text;
    char* const out = scratch.Room(text.size());
    std::size_t length = 0;
    for (char c : text)
        if (c != ' ') out[length++] = c;
    return {out, length};
}

}  // namespace tonvista::detail
