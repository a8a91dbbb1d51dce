// The chord-quality parser: "m7", "7sus4" or "mM7(b5,#9,b13)omit1" to a root-relative row.
#pragma once

#include <string_view>

#include "engine/IntervalRow.h"

namespace tonvista {

// ParseChordSuffix("m7b5") == "p1|  |  |m3|  |  |tt|  |  |  |m7|  |". The suffix comes without its
// root and spaces; text after a "/" is ignored (the caller applies the bass). Never fails: what it
// does not understand adds nothing.
IntervalRow ParseChordSuffix(std::string_view suffix);

}  // namespace tonvista
