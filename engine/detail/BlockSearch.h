// Finding a short key in a large text a block at a time, for the catalogue's look-up: candidates are
// picked by the key's first and last byte sixteen (SSE2) or thirty-two (AVX2) starts at once, and
// only those are compared in full. A missed key in a 16 MiB catalogue takes about half a
// millisecond with AVX2 instead of one and a half byte by byte.
#pragma once

#include <cstddef>
#include <string_view>

#if defined(__x86_64__) && defined(__GNUC__)
#define TONVISTA_BLOCK_SEARCH 1
#endif

namespace tonvista::detail {

// FindFirst("p1|scdorian", "scdor") == 3: the first occurrence, or npos; an empty key is never found.
// Takes the widest block search that the processor has.
std::size_t FindFirst(std::string_view text, std::string_view key);

// The plain search that the block searches finish with, from index `from` on: what they must agree
// with. The key is not empty.
std::size_t FindPlain(std::string_view text, std::string_view key, std::size_t from = 0);

#if defined(TONVISTA_BLOCK_SEARCH)
// Each block search alone, for a key that is not empty: FindAvx2 only where HasAvx2().
std::size_t FindSse2(std::string_view text, std::string_view key);
std::size_t FindAvx2(std::string_view text, std::string_view key);
bool HasAvx2();
#endif

}  // namespace tonvista::detail
