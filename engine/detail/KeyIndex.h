// Where the keys of a catalogue's lowered text may begin, for the look-up: every key starts with
// "sc", and where a catalogue holds few of them, walking their offsets beats scanning the whole text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/detail/BlockSearch.h"

namespace tonvista::detail {

class KeyIndex {
public:
    KeyIndex() = default;
    // The index of text's "sc"; none is kept where they are too many to be worth it.
    explicit KeyIndex(std::string_view text);

    // Find(text, "scdor") == FindKeyPlain(text, "scdor"), for the text the index was built from.
    std::size_t Find(std::string_view text, std::string_view key) const
    {
        if (!kept_ || !key.starts_with("sc")) return FindFirst(text, key);
        if (key.size() == 2 || groups_.empty()) return first_;
        const std::size_t n = key.size();
        const auto group = static_cast<unsigned char>(key[2]);
        for (std::size_t i = groups_[group]; i < groups_[group + 1]; ++i) {
            const std::uint32_t at = starts_[i];
            if (at + n > text.size()) break;  // ascending: the later ones fit less
            // Generated names share long beginnings; the last byte tells them apart sooner.
            if (text[at + n - 1] == key.back() && std::memcmp(text.data() + at + 3, key.data() + 3, n - 3) == 0)
                return at;
        }
        return std::string_view::npos;
    }

private:
    // The starts are grouped by the byte after "sc", each group in ascending order, so that a key
    // walks only the starts that can begin it.
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> groups_;           // 257 entries: where each byte's group begins
    std::size_t first_ = std::string_view::npos;  // what a bare "sc" finds
    bool kept_ = false;
};

// FindKeyPlain("p1|scdorian", "scdor") == 3: the first occurrence of key in text by one plain search,
// npos for an empty key: what KeyIndex::Find must agree with.
inline std::size_t FindKeyPlain(std::string_view text, std::string_view key)
{
    return key.empty() || key.size() > text.size() ? std::string_view::npos : FindPlain(text, key);
}

}  // namespace tonvista::detail
