// Choosing each character of a row by whether another row has a space there, eight characters at a
// time in plain integers: the compiler does not vectorise a loop of 36 at this optimisation level,
// and the rows are overlaid and relabelled on every keystroke.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tonvista::detail {

// out[i] = where[i] == ' ' ? ifSpace[i] : otherwise[i], for every i: the byte loop that
// SelectBySpaces must agree with. out may be any of the three.
template <std::size_t N>
constexpr void SelectBySpacesPlain(std::array<char, N>& out, const std::array<char, N>& where,
                                   const std::array<char, N>& ifSpace, const std::array<char, N>& otherwise)
{
    for (std::size_t i = 0; i < N; ++i) out[i] = where[i] == ' ' ? ifSpace[i] : otherwise[i];
}

template <typename Word, std::size_t N>
void SelectWord(std::size_t at, std::array<char, N>& out, const std::array<char, N>& where,
                const std::array<char, N>& ifSpace, const std::array<char, N>& otherwise)
{
    constexpr Word ones = ~Word{0} / 0xFF;  // 0x0101...
    Word w, a, b;
    std::memcpy(&w, where.data() + at, sizeof w);
    std::memcpy(&a, ifSpace.data() + at, sizeof a);
    std::memcpy(&b, otherwise.data() + at, sizeof b);
    // The high bit of each byte that is a space, without carries between bytes.
    const Word t = w ^ (ones * ' ');
    const Word low7 = ones * 0x7F;
    const Word spaceHigh = ~(((t & low7) + low7) | t | low7);
    const Word spaces = (spaceHigh >> 7) * 0xFF;
    const Word chosen = (a & spaces) | (b & ~spaces);
    std::memcpy(out.data() + at, &chosen, sizeof chosen);
}

// SelectBySpacesPlain, a word at a time: eight characters, then four, then one by one.
template <std::size_t N>
void SelectBySpaces(std::array<char, N>& out, const std::array<char, N>& where, const std::array<char, N>& ifSpace,
                    const std::array<char, N>& otherwise)
{
    std::size_t at = 0;
    for (; at + 8 <= N; at += 8) SelectWord<std::uint64_t>(at, out, where, ifSpace, otherwise);
    if constexpr (N % 8 >= 4) {
        SelectWord<std::uint32_t>(at, out, where, ifSpace, otherwise);
        at += 4;
    }
    for (; at < N; ++at) out[at] = where[at] == ' ' ? ifSpace[at] : otherwise[at];
}

}  // namespace tonvista::detail
