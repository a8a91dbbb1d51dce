// The evaluation of a whole entry text ("Dm7", "C on E", "Abm/G7", "EscDorian/Bb") to an absolute row.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Entry.h"
#include "engine/IntervalRow.h"
#include "engine/ScaleCatalogue.h"

namespace tonvista {

// The church modes at the cells of C, D, E, F, G, A and B, shown for a bare "sc" whatever the root.
inline constexpr std::string_view ModeGuideRow = "Io|  |Do|  |Ph|Ly|  |Mi|  |Ae|  |Lo|";

struct Evaluation {
    IntervalRow row;                    // absolute: cell 0 is C; empty when a scale has no pattern
    std::vector<std::string> statuses;  // one caption per scale look-up, in the order they ran
};

// EvaluateChordText(catalogue, "Abm/G7").row == "  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|":
// G7 with the A flat minor triad on top, every tone named from G.
Evaluation EvaluateChordText(const ScaleCatalogue& catalogue, std::string_view text);

// The same evaluation with each look-up's status unworded, for a caller that words it itself in the
// user's language; it also saves building the Japanese captions.
struct UnwordedEvaluation {
    IntervalRow row;
    std::vector<ScaleStatus> statuses;
};

// EvaluateChordTextUnworded(catalogue, "Dsc").statuses == {{ScaleStatus::Kind::AskForName}}.
UnwordedEvaluation EvaluateChordTextUnworded(const ScaleCatalogue& catalogue, std::string_view text);

// The same evaluation for a caller that evaluates many entries one after another, as the command line
// prints them: the row and the look-ups in place, so that nothing is allocated, and whether the
// text may have a reading to say, found on the way, so that the text is not taken apart again to
// learn that it has none.
struct EvaluationInPlace {
    std::array<char, RowLength> cells{};    // the row; only when hasRow
    bool hasRow = false;                    // false where a scale has no pattern line
    std::array<ScaleStatus, 2> statuses{};  // the chord's look-up, then the one under it, in the order they ran
    std::size_t statusCount = 0;
    bool mayBeRead = false;  // false: ReadChordText(text).said is false; true: ReadChordText tells

    // The row as EvaluateChordTextUnworded(catalogue, text).row holds it: empty when there is none.
    std::string_view Row() const { return hasRow ? std::string_view(cells.data(), cells.size()) : std::string_view(); }
};

// EvaluateInPlace(catalogue, "Cmaj7").Row() == "p1|  |  |  |M3|  |  |p5|  |  |  |M7|", with mayBeRead:
// EvaluateChordTextUnworded's row and statuses, and ReadChordText("Dm7") is not needed to know that
// "Dm7" has nothing to say.
EvaluationInPlace EvaluateInPlace(const ScaleCatalogue& catalogue, std::string_view text);

// EvaluateChord(catalogue, SplitEntry("D/F#"), statuses) == "  |  |m6|  |  |  |p1|  |  |m3|  |  |":
// one chord or scale over its bass, without the chord under it; look-ups append their captions.
IntervalRow EvaluateChord(const ScaleCatalogue& catalogue, const Entry& entry, std::vector<std::string>& statuses);

// EvaluateRootAndSuffix(catalogue, "C", "onE", statuses) == "m6|  |  |  |p1|  |  |m3|  |  |  |  |".
IntervalRow EvaluateRootAndSuffix(const ScaleCatalogue& catalogue, std::string_view root, std::string_view suffix,
                                  std::vector<std::string>& statuses);

// ApplyBass(RotateRow("G", "p1|  |  |  |M3|..."), "Bb") names every sounding cell from B flat and
// puts p1 on the bass, whether or not it is a chord tone.
IntervalRow ApplyBass(std::string_view row, std::string_view bass);

}  // namespace tonvista
