// Small text helpers of the engine. Entry texts are a few ASCII characters long, so plain loops
// that the compiler inlines beat calls into the C library's searches.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace tonvista::detail {

// Only the ASCII letters change case; every other byte, UTF-8 included, stays as it is.
constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The first index of part in text at or after from, or npos.
constexpr std::size_t Find(std::string_view text, std::string_view part, std::size_t from = 0) {
    if (part.empty() || part.size() > text.size()) return std::string_view::npos;
    const std::size_t last = text.size() - part.size();
    for (std::size_t at = from; at <= last; ++at) {
        if (text[at] != part[0]) continue;
        std::size_t i = 1;
        while (i < part.size() && text[at + i] == part[i]) ++i;
        if (i == part.size()) return at;
    }
    return std::string_view::npos;
}

constexpr std::size_t Find(std::string_view text, char c) {
    const auto at = std::find(text.begin(), text.end(), c);
    return at == text.end() ? std::string_view::npos : static_cast<std::size_t>(at - text.begin());
}

constexpr bool StartsWith(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) return false;
    for (std::size_t i = 0; i < part.size(); ++i)
        if (text[i] != part[i]) return false;
    return true;
}

constexpr bool Contains(std::string_view text, std::string_view part) {
    return Find(text, part) != std::string_view::npos;
}

// The character at index i, or '\0' past the end.
constexpr char At(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

// The text without its spaces, copied into holder only when there is a space to drop.
inline std::string_view WithoutSpaces(std::string_view text, std::string& holder) {
    if (Find(text, ' ') == std::string_view::npos) return text;
    holder.assign(text);
    holder.erase(std::remove(holder.begin(), holder.end(), ' '), holder.end());
    return holder;
}

}  // namespace tonvista::detail
