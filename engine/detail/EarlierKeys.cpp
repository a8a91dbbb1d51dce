#include "engine/detail/EarlierKeys.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace tonvista::detail {
namespace {

constexpr std::uint32_t kEmpty = UINT32_MAX;

// The last eight characters of a stretch, or all of a shorter one: generated names share long
// beginnings, so their ends tell them apart.
std::uint64_t Tail(std::string_view text, std::size_t at, std::size_t length) {
    std::uint64_t word = 0;
    if (length >= 8)
        std::memcpy(&word, text.data() + at + length - 8, 8);  // one load, where a copy of n would call
    else
        std::memcpy(&word, text.data() + at, length);
    return word;
}

// Generated names differ in their last few characters only: every bit of the tail must reach the hash.
std::uint64_t Hash(std::uint64_t tail, std::size_t length) {
    std::uint64_t h = tail + length * 0x9E3779B97F4A7C15ULL;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
    return h ^ (h >> 31);
}

// Each place where a key may begin, up to last, in order.
template <typename Each>
void ForEachStart(std::string_view text, std::size_t last, Each each) {
    // "sc" cannot overlap itself, so the next one starts two characters on at the earliest.
    for (std::size_t q = text.find("sc"); q != std::string_view::npos && q <= last;
         q = text.find("sc", q + 2))
        each(q);
}

// The exact answer for the chosen stretches: a table of them by tail and length, and the first
// of the places where keys begin that holds each one's text.
void Resolve(std::string_view text, const std::vector<std::size_t>& starts,
             const std::vector<Stretch>& stretches, const std::vector<std::uint32_t>& chosen,
             const std::vector<std::size_t>& lengths, std::vector<bool>& earlier) {
    struct Entry {
        std::uint64_t tail;
        std::uint32_t stretch;
    };
    const std::size_t mask = std::bit_ceil(2 * chosen.size()) - 1;
    std::vector<Entry> slots(mask + 1, Entry{0, kEmpty});
    std::size_t last = 0;
    for (const std::uint32_t i : chosen) {
        const Stretch& s = stretches[i];
        const std::uint64_t tail = Tail(text, s.at, s.length);
        std::size_t slot = Hash(tail, s.length) & mask;
        while (slots[slot].stretch != kEmpty) slot = (slot + 1) & mask;
        slots[slot] = {tail, i};
        last = std::max(last, s.at);
    }

    // Most places hold none of the chosen texts: a filter small enough for the nearest cache says so
    // before the table is read.
    const std::size_t filterMask = std::bit_ceil(64 * chosen.size()) - 1;
    std::vector<std::uint64_t> filter(filterMask / 64 + 1, 0);
    for (const std::uint32_t i : chosen) {
        const Stretch& s = stretches[i];
        const std::size_t bit = Hash(Tail(text, s.at, s.length), s.length) & filterMask;
        filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }

    std::vector<bool> found(stretches.size(), false);
    for (const std::size_t q : starts) {
        if (q > last) break;
        for (const std::size_t length : lengths) {
            if (q + length > text.size()) break;
            const std::uint64_t tail = Tail(text, q, length);
            const std::uint64_t hash = Hash(tail, length);
            const std::size_t bit = hash & filterMask;
            if ((filter[bit / 64] >> (bit % 64) & 1) == 0) continue;
            for (std::size_t slot = hash & mask; slots[slot].stretch != kEmpty; slot = (slot + 1) & mask) {
                if (slots[slot].tail != tail) continue;
                const std::uint32_t i = slots[slot].stretch;
                const Stretch& s = stretches[i];
                if (found[i] || s.length != length || q > s.at) continue;
                if (length > 8 && std::memcmp(text.data() + q, text.data() + s.at, length - 8) != 0) continue;
                found[i] = true;
                earlier[i] = q < s.at;
            }
        }
    }
}

}  // namespace

std::vector<bool> OccursEarlier(std::string_view text, const std::vector<Stretch>& stretches) {
    std::vector<bool> earlier(stretches.size(), false);
    if (stretches.empty()) return earlier;

    // The lengths that occur, ascending; keys are short, so a flag per length finds them.
    std::size_t last = 0, longest = 0;
    for (const Stretch& s : stretches) {
        last = std::max(last, s.at);
        longest = std::max(longest, s.length);
    }
    std::vector<bool> occurs(longest + 1, false);
    for (const Stretch& s : stretches) occurs[s.length] = true;
    std::vector<std::size_t> lengths;
    for (std::size_t length = 0; length <= longest; ++length)
        if (occurs[length]) lengths.push_back(length);

    std::vector<std::uint32_t> byPlace(stretches.size());
    std::iota(byPlace.begin(), byPlace.end(), 0u);
    const auto before = [&](std::uint32_t a, std::uint32_t b) { return stretches[a].at < stretches[b].at; };
    if (!std::is_sorted(byPlace.begin(), byPlace.end(), before))
        std::stable_sort(byPlace.begin(), byPlace.end(), before);

    // A table of a hundred thousand keys is far larger than the processor's caches, and each look-up
    // would wait for memory. So a first walk keeps only a small filter of the texts seen so far: a
    // stretch whose text it has not seen before the stretch's own place stands first there. The few
    // others, whose text may have come earlier or only share a bit of the filter, get the exact walk.
    // Sized by the stretches and their lengths (about sixteen bits for each text it takes in), and
    // never larger than 512 KiB.
    const std::size_t wanted = 16 * stretches.size() * lengths.size();
    const std::size_t filterBits = std::bit_ceil(std::clamp<std::size_t>(wanted, 1024, std::size_t{1} << 22));
    std::vector<std::uint64_t> filter(filterBits / 64, 0);
    std::vector<std::uint32_t> suspects;
    std::vector<std::size_t> starts;
    starts.reserve(2 * stretches.size());  // most places where keys begin are stretches
    std::size_t next = 0;
    ForEachStart(text, last, [&](std::size_t q) {
        starts.push_back(q);
        // A stretch that does not stand where a key may begin is left to the exact walk.
        for (; next < byPlace.size() && stretches[byPlace[next]].at < q; ++next)
            suspects.push_back(byPlace[next]);
        const std::size_t here = next;
        for (; next < byPlace.size() && stretches[byPlace[next]].at == q; ++next) {}
        for (const std::size_t length : lengths) {
            if (q + length > text.size()) break;
            const std::size_t bit = Hash(Tail(text, q, length), length) & (filterBits - 1);
            std::uint64_t& word = filter[bit / 64];
            const std::uint64_t flag = std::uint64_t{1} << (bit % 64);
            for (std::size_t k = here; k < next; ++k)
                if (stretches[byPlace[k]].length == length && (word & flag) != 0)
                    suspects.push_back(byPlace[k]);
            word |= flag;
        }
    });
    for (; next < byPlace.size(); ++next) suspects.push_back(byPlace[next]);

    if (!suspects.empty()) Resolve(text, starts, stretches, suspects, lengths, earlier);
    return earlier;
}

std::vector<bool> OccursEarlierPlain(std::string_view text, const std::vector<Stretch>& stretches) {
    std::vector<bool> earlier;
    for (const Stretch& s : stretches) earlier.push_back(text.find(text.substr(s.at, s.length)) < s.at);
    return earlier;
}

}  // namespace tonvista::detail
