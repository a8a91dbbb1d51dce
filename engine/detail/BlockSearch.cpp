/*
 * Finds the earliest place where a key stands in a text. FindFirst turns away empty and over-long
 * keys, then hands the rest to one search: AVX2 or SSE2 where the build has block searches, the
 * plain one elsewhere. A block search tries its starts in ascending order and passes the first
 * start it has not covered to FindPlain, so the choice of search does not change the index
 * returned.
 */
#include "engine/detail/BlockSearch.h"

#include <cstring>

#if defined(TONVISTA_BLOCK_SEARCH)
#include <immintrin.h>
#endif

namespace tonvista::detail {

std::size_t FindPlain(std::string_view text, std::string_view key, std::size_t from)
{
    const std::size_t n = key.size();
    for (std::size_t i = from; i + n <= text.size(); ++i) {
        // For a key of one character n - 1 is 0, so memcmp compares nothing and the first test
        // decides.
        if (text[i] == key.front() && std::memcmp(text.data() + i + 1, key.data() + 1, n - 1) == 0) return i;
    }
    return std::string_view::npos;
}

#if defined(TONVISTA_BLOCK_SEARCH)

// The two block searches are written out twice rather than shared through a template: each needs
// its instruction set switched on for the whole loop, which GCC grants per function, not per
// instantiation.
std::size_t FindSse2(std::string_view text, std::string_view key)
{
    const std::size_t n = key.size();
    const char* const base = text.data();
    const __m128i first = _mm_set1_epi8(key.front());
    const __m128i last = _mm_set1_epi8(key.back());
    std::size_t i = 0;
    // A block holds the starts i .. i+15; its last-byte load ends at i+15+n-1, inside the text.
    for (; i + 16 + n - 1 <= text.size(); i += 16) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i + n - 1));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, last))));
        // Bit k stands for start i + k, and each turn clears the lowest set bit: mask 0b10100
        // tries i + 2, then i + 4, so the first full match is the earliest.
        for (; mask != 0; mask &= mask - 1) {
            const std::size_t at = i + static_cast<unsigned>(__builtin_ctz(mask));
            if (std::memcmp(base + at + 1, key.data() + 1, n - 1) == 0) return at;
        }
    }
    return FindPlain(text, key, i);
}

__attribute__((target("avx2"))) std::size_t FindAvx2(std::string_view text, std::string_view key)
{
    const std::size_t n = key.size();
    const char* const base = text.data();
    const __m256i first = _mm256_set1_epi8(key.front());
    const __m256i last = _mm256_set1_epi8(key.back());
    std::size_t i = 0;
    // With 40 bytes and a key of 5, one block fits (0 + 32 + 4 <= 40); FindPlain then tries starts
    // 32 to 35.
    for (; i + 32 + n - 1 <= text.size(); i += 32) {
        const __m256i starts = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + i));
        const __m256i ends = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + i + n - 1));
        auto mask = static_cast<unsigned>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(starts, first), _mm256_cmpeq_epi8(ends, last))));
        for (; mask != 0; mask &= mask - 1) {
            const std::size_t at = i + static_cast<unsigned>(__builtin_ctz(mask));
            if (std::memcmp(base + at + 1, key.data() + 1, n - 1) == 0) return at;
        }
    }
    return FindPlain(text, key, i);
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

std::size_t FindFirst(std::string_view text, std::string_view key)
{
    // An empty key must stop here: the searches read key.front(), and n - 1 would wrap round.
    if (key.empty() || key.size() > text.size()) return std::string_view::npos;
#if defined(TONVISTA_BLOCK_SEARCH)
    return HasAvx2() ? FindAvx2(text, key) : FindSse2(text, key);
#else
    return FindPlain(text, key);
#endif
}

}  // namespace tonvista::detail
