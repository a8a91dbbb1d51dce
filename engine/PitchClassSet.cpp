/*
 * Finds a row's sounding cells through Row, which fits its length first.
 */
#include "engine/PitchClassSet.h"

#include "engine/Row.h"

namespace tonvista {

PitchClassSet PitchClassSet::OfRow(std::string_view row) { return detail::Row(row).SoundingCells(); }

}  // namespace tonvista
