// Which keys of a catalogue's text a look-up finds before the place where they stand: one walk over
// the places where keys begin answers it for the hundred thousand keys of a large catalogue at once.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tonvista::detail {

struct Stretch {
    std::size_t at;
    std::size_t length;
};

// OccursEarlier(text, stretches)[i] == (text.find(text.substr(at, length)) < at) for the i-th
// stretch, each of which begins with "sc" and lies inside the text.
std::vector<bool> OccursEarlier(std::string_view text, const std::vector<Stretch>& stretches);

// The same by one search per stretch: the plain version that the walk is held against.
std::vector<bool> OccursEarlierPlain(std::string_view text, const std::vector<Stretch>& stretches);

}  // namespace tonvista::detail
