#include "engine/detail/KeyIndex.h"

namespace tonvista::detail {

KeyIndex::KeyIndex(std::string_view text)
{
    // One "sc" in 32 bytes is about where a walk of the offsets costs as much as a scan; past
    // that the offsets would also cost memory for nothing.
    const std::size_t most = text.size() / 32;
    kept_ = text.size() <= UINT32_MAX;
    std::vector<std::uint32_t> starts;
    for (std::size_t at = text.find("sc"); kept_ && at != std::string_view::npos; at = text.find("sc", at + 1)) {
        kept_ = starts.size() < most;
        starts.push_back(static_cast<std::uint32_t>(at));
    }
    if (!kept_ || starts.empty()) return;
    first_ = starts.front();

    // Grouped by the byte after "sc", in one counting pass; a start that ends the text begins
    // only the bare "sc", which first_ answers.
    const auto groupOf = [&](std::uint32_t at) { return static_cast<unsigned char>(text[at + 2]); };
    groups_.assign(258, 0);
    std::size_t grouped = 0;
    for (const std::uint32_t at : starts) {
        if (at + 2 < text.size()) {
            ++groups_[groupOf(at) + 1];
            ++grouped;
        }
    }
    for (std::size_t g = 1; g < groups_.size(); ++g) groups_[g] += groups_[g - 1];
    starts_.resize(grouped);
    std::vector<std::uint32_t> next(groups_.begin(), groups_.end() - 1);
    for (const std::uint32_t at : starts)
        if (at + 2 < text.size()) starts_[next[groupOf(at)]++] = at;
    groups_.pop_back();
    groups_.shrink_to_fit();
}

}  // namespace tonvista::detail
