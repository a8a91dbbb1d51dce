/*
 * Splits catalogue text into lines and a lowered copy, indexes both, and maps offsets in that copy
 * back to line numbers.
 */
#include "engine/ScaleCatalogue.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/CatalogueEncoding.h"
#include "engine/CatalogueLines.h"

namespace tonvista {

ScaleCatalogue ScaleCatalogue::FromText(std::string_view fileText)
{
    std::string decoded;
    detail::CatalogueLines split = detail::SplitLines(detail::AsUtf8(fileText, decoded));
    ScaleCatalogue catalogue;
    catalogue.lines_ = std::move(split.lines);
    catalogue.lowered_ = std::move(split.lowered);
    catalogue.lineStarts_ = std::move(split.lineStarts);
    // Both indexes read the catalogue's own members, so they follow the moves out of split.
    catalogue.keys_ = detail::KeyIndex(catalogue.lowered_);
    catalogue.scales_ = detail::IndexScales(catalogue.lines_, catalogue.lowered_);
    return catalogue;
}

std::size_t ScaleCatalogue::LineAt(std::size_t offset) const
{
    // The line before the first one starting past offset holds it: with starts {0, 10}, 9 gives 0
    // and 10 gives 1.
    const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    return next == lineStarts_.begin() ? 0 : static_cast<std::size_t>(next - lineStarts_.begin()) - 1;
}

}  // namespace tonvista
