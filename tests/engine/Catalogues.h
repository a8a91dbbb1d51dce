// The catalogues the engine tests read chords and scales against: none at all, and the one the
// program ships.
#pragma once

#include <string>
#include <string_view>

#include "engine/Evaluation.h"
#include "engine/ScaleCatalogue.h"

namespace tonvista::test {

inline const ScaleCatalogue& None()
{
    static const ScaleCatalogue none;
    return none;
}

inline const ScaleCatalogue& Shipped()
{
    static const ScaleCatalogue catalogue = LoadScaleCatalogue(TONVISTA_SHIPPED_CATALOGUE);
    return catalogue;
}

// RowOf("C") == "p1|  |  |  |M3|  |  |p5|  |  |  |  |": the row of a chord, with no catalogue.
inline std::string RowOf(std::string_view text) { return EvaluateChordText(None(), text).row; }

}  // namespace tonvista::test
