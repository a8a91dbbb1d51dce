#include "engine/Evaluation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/ChartSpelling.h"
#include "engine/ChordReading.h"
#include "engine/Entry.h"
#include "engine/NoteList.h"
#include "engine/Row.h"
#include "engine/ScaleLookup.h"
#include "engine/Spelling.h"
#include "engine/detail/Text.h"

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

void ApplyBassTo(Row& row, std::string_view bass)
{
    if (bass.empty() || row.IsEmpty()) return;
    const int bassCell = PitchClassOf(bass);
    // Every label above the bass, with p1 on the bass's own cell.
    row.Relabel(Row(std::string_view(kFullTwice.data() + RowLength - bassCell * CellWidth, RowLength)));
    // The bass sounds even when it is not a chord tone.
    row.SetCell(bassCell, "p1");
}

// A look-up's report as the caller keeps it: the caption in Japanese, or the status unworded for a
// caller that words it in the user's language.
void Report(const detail::ScaleMatch& match, std::vector<std::string>& statuses)
{
    statuses.push_back(detail::StatusOf(match));
}
void Report(const detail::ScaleMatch& match, std::vector<ScaleStatus>& statuses) { statuses.push_back(match.status); }
// At most two look-ups, the chord's and the one under it: kept in place.
struct StatusesInPlace {
    EvaluationInPlace& evaluation;
};
void Report(const detail::ScaleMatch& match, StatusesInPlace& statuses)
{
    statuses.evaluation.statuses[statuses.evaluation.statusCount++] = match.status;
}

// A scale's root-relative row; the look-up's report joins statuses. Kept out of the chord path.
template <class Statuses>
[[gnu::noinline]] Row ScaleRow(const ScaleCatalogue& catalogue, std::string_view key, Statuses& statuses)
{
    const detail::ScaleMatch scale = detail::MatchScale(catalogue, key);
    Report(scale, statuses);
    return Row(scale.pattern);
}

// Every listed note sounds, named from the first one, which is the entry's root. Kept out of the
// chord path.
[[gnu::noinline]] Row NoteListRow(std::string_view notes)
{
    const std::optional<detail::NoteSet> set = detail::ReadNoteList(notes);
    return Row::OfIntervals(set ? set->intervals : PitchClassSet{0});
}

// One chord, scale or note list over its bass; the chord under an upper structure is the caller's.
// One row object on every path, so that it is built in place of the result.
template <class Statuses>
[[gnu::always_inline]] inline Row EvaluatePart(const ScaleCatalogue& catalogue, const Entry& entry, Statuses& statuses)
{
    Row row = entry.scale           ? ScaleRow(catalogue, entry.quality, statuses)
              : entry.notes.empty() ? detail::ParseSuffix(entry.quality)
                                    : NoteListRow(entry.notes);
    row = row.Rotated(PitchClassOf(entry.root));
    ApplyBassTo(row, entry.bass);
    // The mode guide stands at the cells of the white keys whatever the root; it is looked up all
    // the same, for the caption that asks for a scale's name.
    if (entry.modeGuide) row = Row(ModeGuideRow);
    return row;
}

// Takes no notice of how the text was split.
struct IgnoreSplit {
    void operator()(std::string_view, const Entry&, const Entry&) const {}
};

// The whole text, the chord under an upper structure included; split(entry text, entry, the entry
// under it) sees how the text was taken apart.
template <class Statuses, class Split = IgnoreSplit>
Row EvaluateText(const ScaleCatalogue& catalogue, std::string_view text, Statuses& statuses, Split split = {})
{
    TextScratch plain, scratch;
    const std::string_view written = detail::EntryTextOf(text, plain, scratch);
    const Entry entry = SplitEntry(written);
    Row result = EvaluatePart(catalogue, entry, statuses);
    Entry under;
    if (!entry.lower.empty()) {
        // The chord under the slash keeps its own bass; a third chord below it is not read.
        under = SplitChord(entry.lower);
        Row lower = EvaluatePart(catalogue, under, statuses);
        // Either side without a row leaves the lower chord's row, itself possibly empty.
        if (!(lower == ModeGuideRow)) lower.Overlay(result);
        result = lower;
    }
    split(written, entry, under);
    return result;
}

}  // namespace

Evaluation EvaluateChordText(const ScaleCatalogue& catalogue, std::string_view text)
{
    std::vector<std::string> statuses;
    const Row row = EvaluateText(catalogue, text, statuses);
    return {row.ToString(), std::move(statuses)};
}

UnwordedEvaluation EvaluateChordTextUnworded(const ScaleCatalogue& catalogue, std::string_view text)
{
    std::vector<ScaleStatus> statuses;
    const Row row = EvaluateText(catalogue, text, statuses);
    return {row.ToString(), std::move(statuses)};
}

EvaluationInPlace EvaluateInPlace(const ScaleCatalogue& catalogue, std::string_view text)
{
    EvaluationInPlace evaluation;
    StatusesInPlace statuses{evaluation};
    const Row row =
        EvaluateText(catalogue, text, statuses, [&](std::string_view written, const Entry& entry, const Entry& under) {
            evaluation.mayBeRead = detail::MayBeRead(text, written, entry, under);
        });
    if (!row.IsEmpty()) {
        const std::string_view cells = row.View();
        std::copy(cells.begin(), cells.end(), evaluation.cells.begin());
        evaluation.hasRow = true;
    }
    return evaluation;
}

IntervalRow EvaluateChord(const ScaleCatalogue& catalogue, const Entry& entry, std::vector<std::string>& statuses)
{
    return EvaluatePart(catalogue, entry, statuses).ToString();
}

IntervalRow EvaluateRootAndSuffix(const ScaleCatalogue& catalogue, std::string_view root, std::string_view suffix,
                                  std::vector<std::string>& statuses)
{
    TextScratch rootPlain, suffixPlain, rootScratch, suffixScratch;
    const Entry entry = SplitSuffix(WithoutSpaces(detail::PlainText(root, rootPlain), rootScratch),
                                    WithoutSpaces(detail::PlainText(suffix, suffixPlain), suffixScratch));
    return EvaluatePart(catalogue, entry, statuses).ToString();
}

IntervalRow ApplyBass(std::string_view row, std::string_view bass)
{
    Row out(row);
    ApplyBassTo(out, bass);
    return out.ToString();
}

}  // namespace tonvista
