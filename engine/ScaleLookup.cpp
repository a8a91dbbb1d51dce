#include "engine/ScaleLookup.h"
#include "engine/ScaleCatalogue.h"

#include <algorithm>
#include <array>

#include "engine/detail/Text.h"

namespace tonvista {

namespace detail {

ScaleMatch MatchScale(const ScaleCatalogue& catalogue, std::string_view key)
{
    key = key.substr(0, key.find('/'));

    // Keys are short; a long one is rare enough to pay for its own buffer.
    std::array<char, 128> small;
    std::string large;
    char* lowered = small.data();
    if (key.size() > small.size()) {
        large.resize(key.size());
        lowered = large.data();
    }
    std::transform(key.begin(), key.end(), lowered, LowerAscii);
    const std::string_view k(lowered, key.size());

    const std::vector<std::string>& lines = catalogue.Lines();
    const std::size_t found = catalogue.keys_.Find(catalogue.lowered_, k);
    const std::size_t nameLine = found == std::string_view::npos ? 0 : catalogue.LineAt(found);

    ScaleMatch match{{}, {}, {ScaleStatus::Kind::Undefined}};
    if (nameLine + 1 < lines.size()) match.pattern = lines[nameLine + 1];
    if (found == std::string_view::npos) return match;
    if (k == "sc") {
        match.status.kind = ScaleStatus::Kind::AskForName;
    } else {
        match.status = {ScaleStatus::Kind::Named, nameLine};
        match.name = lines[nameLine];
    }
    return match;
}

}  // namespace detail

ScaleLookup LookupScale(const ScaleCatalogue& catalogue, std::string_view key)
{
    const detail::ScaleMatch match = detail::MatchScale(catalogue, key);
    return {std::string(match.pattern), detail::StatusOf(match), true};
}

}  // namespace tonvista
