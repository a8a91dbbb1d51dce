#include "engine/Evaluation.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/Entry.h"
#include "engine/Row.h"
#include "engine/ScaleSearch.h"
#include "engine/Spelling.h"
#include "engine/Text.h"

namespace tonvista {
namespace {

using detail::PitchClassOf;
using detail::Row;
using detail::TextScratch;
using detail::WithoutSpaces;

// FullIntervalRow written twice: every rotation of it is one stretch of 36 characters.
constexpr auto kFullTwice = [] {
    std::array<char, 2 * RowLength> twice{};
    for (std::size_t i = 0; i < twice.size(); ++i) twice[i] = FullIntervalRow[i % RowLength];
    return twice;
}();

void ApplyBassTo(Row& row, std::string_view bass) {
    if (bass.empty() || row.IsEmpty()) return;
    const int bassCell = PitchClassOf(bass);
    // Every label above the bass, with p1 on the bass's own cell.
    row.Relabel(Row(std::string_view(kFullTwice.data() + RowLength - bassCell * CellWidth, RowLength)));
    // The bass sounds even when it is not a chord tone.
    row.SetCell(bassCell, "p1");
}

// A scale's root-relative row; the look-up's status joins statuses. Kept out of the chord path.
[[gnu::noinline]] Row ScaleRow(const ScaleCatalogue& catalogue, std::string_view key,
                               std::vector<ScaleStatus>& statuses) {
    const detail::ScaleMatch scale = detail::MatchScale(catalogue, key);
    statuses.push_back(scale.status);
    return Row(scale.pattern);
}

// One chord or scale over its bass; the chord under an upper structure is the caller's.
[[gnu::always_inline]] inline Row EvaluatePart(const ScaleCatalogue& catalogue, const Entry& entry,
                                               std::vector<ScaleStatus>& statuses) {
    Row row = entry.scale ? ScaleRow(catalogue, entry.quality, statuses) : detail::ParseSuffix(entry.quality);
    row = row.Rotated(PitchClassOf(entry.root));
    ApplyBassTo(row, entry.bass);
    // The mode guide stands at the cells of the white keys whatever the root; it is looked up all
    // the same, for the caption that asks for a scale's name.
    if (entry.modeGuide) row = Row(ModeGuideRow);
    return row;
}

void AppendWorded(const ScaleCatalogue& catalogue, const std::vector<ScaleStatus>& statuses,
                  std::vector<std::string>& worded) {
    for (const ScaleStatus& status : statuses) worded.push_back(StatusText(catalogue, status));
}

}  // namespace

UnwordedEvaluation EvaluateChordTextUnworded(const ScaleCatalogue& catalogue, std::string_view text) {
    TextScratch scratch;
    const Entry entry = SplitEntry(WithoutSpaces(text, scratch));
    std::vector<ScaleStatus> statuses;
    Row result = EvaluatePart(catalogue, entry, statuses);
    if (!entry.lower.empty()) {
        // The chord under the slash keeps its own bass; a third chord below it is not read.
        Row lower = EvaluatePart(catalogue, SplitEntry(entry.lower), statuses);
        // Either side without a row leaves the lower chord's row, itself possibly empty.
        if (!(lower == ModeGuideRow)) lower.Overlay(result);
        result = lower;
    }
    return {result.ToString(), std::move(statuses)};
}

Evaluation EvaluateChordText(const ScaleCatalogue& catalogue, std::string_view text) {
    UnwordedEvaluation evaluation = EvaluateChordTextUnworded(catalogue, text);
    std::vector<std::string> statuses;
    if (!evaluation.statuses.empty()) {
        statuses.reserve(evaluation.statuses.size());
        AppendWorded(catalogue, evaluation.statuses, statuses);
    }
    return {std::move(evaluation.row), std::move(statuses)};
}

IntervalRow EvaluateChord(const ScaleCatalogue& catalogue, const Entry& entry,
                          std::vector<std::string>& statuses) {
    std::vector<ScaleStatus> found;
    IntervalRow row = EvaluatePart(catalogue, entry, found).ToString();
    AppendWorded(catalogue, found, statuses);
    return row;
}

IntervalRow EvaluateRootAndSuffix(const ScaleCatalogue& catalogue, std::string_view root,
                                  std::string_view suffix, std::vector<std::string>& statuses) {
    TextScratch rootScratch, suffixScratch;
    const Entry entry = SplitSuffix(WithoutSpaces(root, rootScratch), WithoutSpaces(suffix, suffixScratch));
    std::vector<ScaleStatus> found;
    IntervalRow row = EvaluatePart(catalogue, entry, found).ToString();
    AppendWorded(catalogue, found, statuses);
    return row;
}

IntervalRow ApplyBass(std::string_view row, std::string_view bass) {
    Row out(row);
    ApplyBassTo(out, bass);
    return out.ToString();
}

}  // namespace tonvista
