// What a loaded catalogue holds that will not show as its writer meant: a line under a scale's name
// that is not a row of twelve cells.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/ScaleCatalogue.h"

namespace tonvista {

// PatternLinesThatAreNoRows(FromText("scA\np1|  |M2|\nscB\np1|  |  |  |M3|  |  |p5|  |  |  |  |")) == {1}:
// the numbers (from 0) of the lines under a name line that are not twelve cells of two characters and
// a "|", a missing last line counted as an empty one. A name line is a line that holds "sc" in any
// letter case, comments being blank; the line under it is its pattern, whatever it holds.
std::vector<std::size_t> PatternLinesThatAreNoRows(const ScaleCatalogue& catalogue);

}  // namespace tonvista
