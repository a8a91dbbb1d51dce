// The scale look-up without copies, for the evaluation: views into the catalogue's lines.
#pragma once

#include <string>
#include <string_view>

#include "engine/ScaleCatalogue.h"

namespace tonvista::detail {

struct ScaleMatch {
    std::string_view pattern;  // the line after the name line; empty when there is none
    std::string_view name;     // the name line, when the key was found
    ScaleStatus status;
};

// What LookupScale(catalogue, key) returns, as views: LookupScale is this, copied.
ScaleMatch MatchScale(const ScaleCatalogue& catalogue, std::string_view key);

// The caption of a look-up: LookupScale(catalogue, key).status.
std::string StatusOf(const ScaleMatch& match);

}  // namespace tonvista::detail
