// How far a text runs in ASCII, eight bytes at a time: a catalogue is mostly ASCII, and checking that
// it is UTF-8 steps over those runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tonvista::detail {

// AsciiLengthPlain("sc\xC3\xA4") == 2: how many bytes the text begins with below 0x80, a byte at a
// time: what AsciiLength must agree with.
constexpr std::size_t AsciiLengthPlain(std::string_view text, std::size_t from = 0)
{
    std::size_t at = from;
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
    return at;
}

// AsciiLengthPlain, eight bytes at a time until a word holds a byte from 0x80 up.
inline std::size_t AsciiLength(std::string_view text)
{
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        if (word & 0x8080808080808080ULL) break;
    }
    return AsciiLengthPlain(text, at);
}

}  // namespace tonvista::detail
