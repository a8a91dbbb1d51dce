#include "engine/ChordParser.h"

#include <string_view>

#include "engine/ChartSpelling.h"
#include "engine/PitchClassSet.h"
#include "engine/Row.h"
#include "engine/detail/IndexedText.h"

namespace tonvista {
namespace {

using detail::IndexedText;
using detail::Needle;
using enum detail::Interval;

// The parser only ever writes a label into its home cell or blanks it, so its row is a set of
// intervals above the root until it is written out at the end.
constexpr PitchClassSet Dim7 = {p1, m3, tt, M6};  // "p1|  |  |m3|  |  |tt|  |  |M6|  |  |"
constexpr PitchClassSet Aug = {p1, M3, m6};       // "p1|  |  |  |M3|  |  |  |m6|  |  |  |"

struct Tension {
    Needle mark;
    detail::Interval label;
};

// After the natural tensions are marked with "n", each family reads unambiguously.
// clang-format off
constexpr Tension kTensions[] = {
    // mark   label
    {"#9",    m3},   // sharp ninth
    {"n9",    M2},   // ninth
    {"b9",    m2},   // flat ninth
    {"#11",   tt},   // sharp eleventh
    {"n11",   p4},   // eleventh
    {"b11",   M3},   // flat eleventh
    {"#13",   m7},   // sharp thirteenth
    {"n13",   M6},   // thirteenth
    {"b13",   m6},   // flat thirteenth
};
// clang-format on

}  // namespace

namespace detail {

Row ParseSuffix(std::string_view written)
{
    // Lead-sheet spellings first become the forms the rules below read: "maj7" is "M7", "°" is
    // "m(b5)", "7sus" is "7sus4".
    QualityScratch chart;
    const std::string_view quality = ChartQualityOf(written, chart);
    IndexedText s(quality);
    PitchClassSet chord = {p1};

    if (s.Front() == '-') s.SetFront('m');
    s.ReplaceAll("-", 'b');
    s.ReplaceAll("+", '#');

    // Third. Only the first character decides minor: "msus4" stays minor. "sus2" puts the second in
    // place of the third, and a lone "5" is the power chord, root and fifth. An empty quality is the
    // major triad.
    if (s.Front() == 'm')
        chord.Add(m3);
    else if (s.Contains("sus4"))
        chord.Add(p4);
    else if (s.Contains("sus2"))
        chord.Add(M2);
    else if (quality != "5")
        chord.Add(M3);

    // Fifth: "7#5b5" sounds both altered fifths and no perfect one.
    if (s.Contains("#5")) chord.Add(m6);
    if (s.Contains("b5")) chord.Add(tt);
    if (!s.Contains("b5") && !s.Contains("#5")) chord.Add(p5);

    if (s.Contains("6")) chord.Add(M6);

    if (s.Contains("M7"))
        chord.Add(M7);
    else if (s.Contains("7"))
        chord.Add(m7);

    // Every tension is written with a 9 or a 1. Without one there is nothing to mark or find, and
    // dropping an "n" after "#" or "b" could not make or break "dim", "aug" or "omit".
    if (s.Contains("9") || s.Contains("1")) {
        // Mark the natural tensions, so that "9" and "b9", "11" and "#11" can be told apart; "b13"
        // goes through "bn13" back to "b13".
        s.ReplaceAll("9", "n9");
        s.ReplaceAll("11", "n11");
        s.ReplaceAll("13", "n13");
        s.ReplaceAll("#n", "#");
        s.ReplaceAll("bn", "b");

        // Tensions only add, and a lone "9", "11" or "13" adds its tension without a seventh: this
        // program's convention, said aloud in the caption. "7(#9)" keeps its major third beside the m3 of the sharp ninth.
#pragma GCC unroll 16  // each test then folds to its few instructions
        for (const auto& [mark, label] : kTensions)
            if (s.Contains(mark)) chord.Add(label);
    }

    // "dim" and "aug" stand for whole chords. A bare "dim" is the diminished seventh chord: this
    // program's convention, said aloud in the caption. and drop whatever was read so far; a text with both is aug.
    if (s.Contains("dim")) chord = Dim7;
    if (s.Contains("aug")) chord = Aug;

    switch (s.AfterOmit()) {
        case '1': chord.Remove(p1); break;
        case '5': chord.Remove(p5); break;
        case '3': chord.Remove(s.Front() == 'm' ? m3 : M3); break;
        default: break;
    }
    return Row::OfIntervals(chord);
}

}  // namespace detail

// The bass after a slash is the evaluation's business: the parser reads the quality before it. The
// "/" of "6/9" is no bass.
IntervalRow ParseChordSuffix(std::string_view suffix)
{
    return detail::ParseSuffix(suffix.substr(0, detail::BassSlash(suffix))).ToString();
}

}  // namespace tonvista
