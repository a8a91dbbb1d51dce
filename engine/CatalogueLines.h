// A catalogue's text split into its lines, and written once more whole and lowered for the look-up.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tonvista::detail {

struct CatalogueLines {
    std::vector<std::string> lines;       // comment lines (those starting with ">") blanked
    std::string lowered;                  // the lines joined by CR LF, ASCII letters lower-cased
    std::vector<std::size_t> lineStarts;  // offset of each line in lowered
};

// SplitLines("scDorian\n>note\rp1|...").lines == {"scDorian", "", "p1|..."}: lines break at CR LF,
// LF or CR, and a comment is blanked rather than removed, so that line numbers stay and its text
// never matches a key. The text is UTF-8.
CatalogueLines SplitLines(std::string_view text);

}  // namespace tonvista::detail
