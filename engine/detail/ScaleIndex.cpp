#include "engine/detail/ScaleIndex.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "engine/IntervalRow.h"
#include "engine/detail/EarlierKeys.h"

namespace tonvista::detail {
namespace {

// The tones of a catalogue's pattern line, or nothing for a line that is no row (a second name line).
// A line of another length reads as the evaluation fits it: cut after twelve cells, or completed
// with empty ones. Labels in lower case still say which cells sound.
std::optional<PitchClassSet> PatternTones(std::string_view line)
{
    if (line.empty()) return std::nullopt;
    std::string_view cells = line;
    std::array<char, RowLength> fitted;
    if (line.size() < static_cast<std::size_t>(RowLength)) {
        std::copy(line.begin(), line.end(), fitted.begin());
        std::copy(BlankRow.begin() + line.size(), BlankRow.end(), fitted.begin() + line.size());
        cells = {fitted.data(), fitted.size()};
    }
    PitchClassSet tones;
    for (int cell = 0; cell < CellCount; ++cell) {
        const char* const c = cells.data() + cell * CellWidth;
        if (c[2] != '|') return std::nullopt;
        if (c[0] != ' ' || c[1] != ' ') tones.Add(cell);
    }
    return tones;
}

// A scale is a line holding a key, "sc" and a name, with a row under it. The key ends at a space
// or a slash; a bare "sc" asks for the mode guide and names no scale. each(line, at in the line,
// offset in lowered, length, tones) for each, in order. The lines are read where the lowered text
// holds them, one after another in memory.
template <typename Each>
void ForEachScaleLine(const std::vector<std::string>& lines, std::string_view lowered, Each each)
{
    std::size_t start = 0;
    for (std::size_t i = 0, next = 0; i + 1 < lines.size(); ++i, start = next) {
        next = start + lines[i].size() + 2;
        if (next + lines[i + 1].size() > lowered.size()) break;
        // The row first: most lines are either no name line or have no row under them.
        const std::optional<PitchClassSet> tones = PatternTones(lowered.substr(next, lines[i + 1].size()));
        if (!tones) continue;
        const std::string_view line = lowered.substr(start, lines[i].size());
        const std::size_t sc = line.find("sc");
        if (sc == std::string_view::npos) continue;
        std::size_t end = sc + 2;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '/') ++end;
        const std::size_t length = end - sc;
        if (length == 2) continue;
        each(i, sc, start + sc, length, *tones);
    }
}

}  // namespace

std::vector<IndexedScale> IndexScales(const std::vector<std::string>& lines, std::string_view lowered)
{
    std::vector<IndexedScale> scales;
    std::vector<Stretch> keys;
    ForEachScaleLine(
        lines, lowered,
        [&](std::size_t line, std::size_t at, std::size_t offset, std::size_t length, PitchClassSet tones) {
            scales.push_back({static_cast<std::uint32_t>(line), static_cast<std::uint32_t>(at),
                              static_cast<std::uint32_t>(length), static_cast<std::uint16_t>(tones.Bits())});
            keys.push_back({offset, length});
        });
    // A key that also stands earlier in the file finds that earlier place, so a request for it would
    // show another scale: the line it stands on is no scale of its own.
    const std::vector<bool> earlier = OccursEarlier(lowered, keys);
    std::size_t kept = 0;
    for (std::size_t k = 0; k < scales.size(); ++k)
        if (!earlier[k]) scales[kept++] = scales[k];
    scales.resize(kept);
    scales.shrink_to_fit();
    return scales;
}

std::vector<std::string> ScaleRequests(const std::vector<IndexedScale>& index, const std::vector<std::string>& lines,
                                       PitchClassSet wanted, std::string_view rootText)
{
    std::vector<std::string> requests;
    for (const IndexedScale& scale : index) {
        if (!PitchClassSet::FromBits(scale.tones).Includes(wanted)) continue;
        std::string& request = requests.emplace_back();
        request.reserve(rootText.size() + scale.length);
        request.append(rootText).append(lines[scale.line], scale.at, scale.length);
    }
    return requests;
}

std::vector<std::string> ScaleRequestsPlain(const std::vector<std::string>& lines, std::string_view lowered,
                                            PitchClassSet wanted, std::string_view rootText)
{
    std::vector<Stretch> keys;
    std::vector<std::string> requests;
    std::size_t start = 0;
    for (std::size_t i = 0, next = 0; i + 1 < lines.size(); ++i, start = next) {
        next = start + lines[i].size() + 2;
        if (next + lines[i + 1].size() > lowered.size()) break;
        const std::optional<PitchClassSet> tones = PatternTones(lowered.substr(next, lines[i + 1].size()));
        if (!tones || !tones->Includes(wanted)) continue;
        const std::string_view line = lowered.substr(start, lines[i].size());
        const std::size_t sc = line.find("sc");
        if (sc == std::string_view::npos) continue;
        std::size_t end = sc + 2;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '/') ++end;
        const std::size_t length = end - sc;
        if (length == 2) continue;
        keys.push_back({start + sc, length});
        requests.push_back(std::string(rootText) + lines[i].substr(sc, length));
    }
    const std::vector<bool> earlier = OccursEarlierPlain(lowered, keys);
    std::vector<std::string> kept;
    for (std::size_t k = 0; k < requests.size(); ++k)
        if (!earlier[k]) kept.push_back(std::move(requests[k]));
    return kept;
}

}  // namespace tonvista::detail
