#include "engine/CatalogueCheck.h"

#include <string_view>

#include "engine/IntervalRow.h"

namespace tonvista {
namespace {

bool HoldsSc(std::string_view line)
{
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        if ((line[i] | 0x20) == 's' && (line[i + 1] | 0x20) == 'c') return true;
    return false;
}

// Twelve cells, each two characters and a "|"; what the labels say is the writer's own business.
bool IsRow(std::string_view line)
{
    if (line.size() != static_cast<std::size_t>(RowLength)) return false;
    for (std::size_t bar = CellWidth - 1; bar < line.size(); bar += CellWidth)
        if (line[bar] != '|') return false;
    return true;
}

}  // namespace

std::vector<std::size_t> PatternLinesThatAreNoRows(const ScaleCatalogue& catalogue)
{
    const std::vector<std::string>& lines = catalogue.Lines();
    std::vector<std::size_t> odd;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!HoldsSc(lines[i])) continue;
        const std::size_t pattern = i + 1;
        if (pattern >= lines.size() || !IsRow(lines[pattern])) odd.push_back(pattern);
        i = pattern;  // a pattern line is never read as a name line
    }
    return odd;
}

}  // namespace tonvista
