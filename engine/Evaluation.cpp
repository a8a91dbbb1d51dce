#include "engine/Evaluation.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/Row.h"
#include "engine/ScaleSearch.h"
#include "engine/Spelling.h"
#include "engine/Text.h"

namespace tonvista {
namespace {

using detail::At;
using detail::Find;
using detail::IsAccidental;
using detail::LeadingNote;
using detail::LowerAscii;
using detail::PitchClassOf;
using detail::Row;
using detail::TextScratch;
using detail::WithoutSpaces;

// "sc" in any letter case opens a scale request.
bool StartsWithSc(std::string_view suffix) {
    return suffix.size() >= 2 && LowerAscii(suffix[0]) == 's' && LowerAscii(suffix[1]) == 'c';
}

bool IsBareSc(std::string_view suffix) { return suffix.size() == 2 && StartsWithSc(suffix); }

// "onE" is the same as "/E". Every "on", left to right; the text only shrinks, so it fits scratch.
std::string_view OnToSlash(std::string_view suffix, TextScratch& scratch) {
    char* const out = scratch.Room(suffix.size());
    std::size_t length = 0;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (suffix[i] == 'o' && At(suffix, i + 1) == 'n') {
            out[length++] = '/';
            ++i;
        } else {
            out[length++] = suffix[i];
        }
    }
    return {out, length};
}

// The bass after the first "/": one letter, or a letter and its accidental; empty after a final "/".
std::string_view BassOf(std::string_view suffix) {
    const auto slash = Find(suffix, '/');
    if (slash == std::string_view::npos) return {};
    return LeadingNote(suffix.substr(slash + 1));
}

// FullIntervalRow written twice: every rotation of it is one stretch of 36 characters.
constexpr auto kFullTwice = [] {
    std::array<char, 2 * RowLength> twice{};
    for (std::size_t i = 0; i < twice.size(); ++i) twice[i] = FullIntervalRow[i % RowLength];
    return twice;
}();

void ApplyBassTo(Row& row, std::string_view suffix) {
    const std::string_view bass = BassOf(suffix);
    if (bass.empty() || row.IsEmpty()) return;
    const int bassCell = PitchClassOf(bass);
    // Every label above the bass, with p1 on the bass's own cell.
    row.Relabel(Row(std::string_view(kFullTwice.data() + RowLength - bassCell * CellWidth, RowLength)));
    // The bass sounds even when it is not a chord tone.
    row.SetCell(bassCell, "p1");
}

// A scale's root-relative row; the look-up's caption joins statuses. Kept out of the chord path.
[[gnu::noinline]] Row ScaleRow(const ScaleCatalogue& catalogue, std::string_view suffix,
                               std::vector<std::string>& statuses) {
    const detail::ScaleMatch scale = detail::MatchScale(catalogue, suffix);
    statuses.push_back(detail::StatusOf(scale));
    return Row(scale.pattern);
}

// Root and suffix come without spaces.
[[gnu::always_inline]] inline Row EvaluateRootAndSuffixRow(const ScaleCatalogue& catalogue,
                                                           std::string_view root, std::string_view suffix,
                                                           std::vector<std::string>& statuses) {
    TextScratch suffixScratch;
    Row row;
    if (StartsWithSc(suffix)) {
        // A scale keeps its "on": "scIonian" must survive.
        row = ScaleRow(catalogue, suffix, statuses);
    } else {
        if (detail::Contains(suffix, "on")) suffix = OnToSlash(suffix, suffixScratch);
        row = detail::ParseSuffix(suffix);
    }
    row = row.Rotated(PitchClassOf(root));
    ApplyBassTo(row, suffix);
    // The mode guide stands at the cells of the white keys whatever the root.
    if (IsBareSc(suffix)) row = Row(ModeGuideRow);
    return row;
}

// The text comes without spaces.
inline Row EvaluateChordRow(const ScaleCatalogue& catalogue, std::string_view text,
                            std::vector<std::string>& statuses) {
    const std::string_view root = LeadingNote(text);
    return EvaluateRootAndSuffixRow(catalogue, root, text.substr(root.size()), statuses);
}

// A slash followed by more than a bass note ("Abm/G7", "D/F#m") is a chord of its own under the one
// before the slash.
bool IsLowerChord(std::string_view text, std::size_t slash) {
    const std::size_t second = slash + 2;
    return IsAccidental(At(text, second)) ? second + 1 < text.size() : second < text.size();
}

}  // namespace

Evaluation EvaluateChordText(const ScaleCatalogue& catalogue, std::string_view text) {
    TextScratch scratch;
    const std::string_view entry = WithoutSpaces(text, scratch);
    std::vector<std::string> statuses;
    // The whole entry, slash part included: what follows the slash acts as the bass.
    Row result = EvaluateChordRow(catalogue, entry, statuses);
    const auto slash = Find(entry, '/');
    if (slash != std::string_view::npos && IsLowerChord(entry, slash)) {
        Row lower = EvaluateChordRow(catalogue, entry.substr(slash + 1), statuses);
        // Either side without a row leaves the lower chord's row, itself possibly empty.
        if (!(lower == ModeGuideRow)) lower.Overlay(result);
        result = lower;
    }
    return {result.ToString(), std::move(statuses)};
}

IntervalRow EvaluateChord(const ScaleCatalogue& catalogue, std::string_view text,
                          std::vector<std::string>& statuses) {
    TextScratch scratch;
    return EvaluateChordRow(catalogue, WithoutSpaces(text, scratch), statuses).ToString();
}

IntervalRow EvaluateRootAndSuffix(const ScaleCatalogue& catalogue, std::string_view root,
                                  std::string_view suffix, std::vector<std::string>& statuses) {
    TextScratch rootScratch, suffixScratch;
    return EvaluateRootAndSuffixRow(catalogue, WithoutSpaces(root, rootScratch),
                                    WithoutSpaces(suffix, suffixScratch), statuses)
        .ToString();
}

IntervalRow ApplyBass(std::string_view row, std::string_view suffix) {
    Row out(row);
    ApplyBassTo(out, suffix);
    return out.ToString();
}

}  // namespace tonvista
