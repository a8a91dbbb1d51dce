// Which keys of a catalogue's text a look-up finds before the place where they stand: one pass over
// the text answers it for every key at once, in time linear in the text and the keys whatever they
// hold, so that a catalogue of one line of millions of "sc" costs no more than any other.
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
// stretch, each of which lies inside the text.
std::vector<bool> OccursEarlier(std::string_view text, const std::vector<Stretch>& stretches);

// The same by one search per stretch: the plain version that the walk is held against.
std::vector<bool> OccursEarlierPlain(std::string_view text, const std::vector<Stretch>& stretches);

}  // namespace tonvista::detail
