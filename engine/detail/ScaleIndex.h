// The scales of a catalogue as fitting scales offers them, worked out once when the catalogue is
// read, so that a press costs the number of scales and never a walk over the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PitchClassSet.h"

namespace tonvista::detail {

// A line that names a scale: its key, "sc" and a name, is lines[line].substr(at, length), and the
// line under it sounds tones.
struct IndexedScale {
    std::uint32_t line;
    std::uint32_t at;
    std::uint32_t length;
    std::uint16_t tones;  // PitchClassSet bits
};

// IndexScales({"scDorian", "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |"}, lowered) holds the Dorian line:
// every line with a key ("sc" and at least one character up to a space, a tab or a slash) and a row
// under it, in catalogue order, except a line whose key also stands earlier in the lowered text (a
// request for it finds that earlier place). lowered is the lines joined by CR LF and lowered.
std::vector<IndexedScale> IndexScales(const std::vector<std::string>& lines, std::string_view lowered);

// ScaleRequests(index, lines, {0, 3, 7, 10}, "D") == {"DscDorian", ...}: rootText and the key of
// every indexed scale whose row sounds all of wanted, in catalogue order.
std::vector<std::string> ScaleRequests(const std::vector<IndexedScale>& index, const std::vector<std::string>& lines,
                                       PitchClassSet wanted, std::string_view rootText);

// The same by one walk over the lines and one search per key for each request: the plain version
// that the index is held against.
std::vector<std::string> ScaleRequestsPlain(const std::vector<std::string>& lines, std::string_view lowered,
                                            PitchClassSet wanted, std::string_view rootText);

}  // namespace tonvista::detail
