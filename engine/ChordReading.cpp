#include "engine/ChordReading.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/ChartSpelling.h"
#include "engine/Entry.h"
#include "engine/Evaluation.h"
#include "engine/PitchClassSet.h"
#include "engine/Row.h"
#include "engine/RowMarks.h"
#include "engine/Spelling.h"
#include "engine/detail/Text.h"

namespace tonvista {
namespace {

using detail::From;
using detail::StartsWith;

// The order in which a musician names a chord's tones, by semitones above its root: the root, the
// third (or what stands for it), the fifth, the sixth and seventh, then the tensions. A cell that
// serves as a third or fifth is not named again as a tension.
std::vector<int> ChordOrder(unsigned above)
{
    const auto has = [above](int semitones) { return (above >> semitones & 1u) != 0; };
    std::vector<int> order;
    const auto add = [&](int semitones) {
        if (has(semitones) && std::find(order.begin(), order.end(), semitones) == order.end())
            order.push_back(semitones);
    };
    add(0);
    for (int third : {4, 3, 5, 2})  // major, minor, sus4, sus2
        if (has(third)) {
            add(third);
            break;
        }
    if (has(7)) {
        add(7);
    } else {
        add(6);              // the flat fifth
        if (has(4)) add(8);  // the sharp fifth beside a major third
    }
    if (!has(10) && !has(11)) add(9);  // the sixth, or the diminished seventh
    add(10);
    add(11);
    for (int tension : {1, 2, 3, 5, 6, 8, 9}) add(tension);
    return order;
}

// A note as the entry wrote it, with its letter in capitals: "bb" is "Bb", "f3" is "F#".
std::string Written(std::string_view note)
{
    std::string out(note);
    if (!out.empty()) out[0] = detail::UpperAscii(out[0]);
    if (out.size() == 2) out[1] = (out[1] == '3' || out[1] == '#') ? '#' : 'b';
    return out;
}

// Where a quality follows a convention, before anything is written out: a "dim" without its 7, or a
// lone 9, 11 or 13 right after the root or its "m", with no seventh anywhere.
struct ConventionMark {
    ChordReading::Convention kind = ChordReading::Convention::None;
    std::size_t dim = 0;      // BareDim: where the "dim" stands
    std::string_view third;   // LoneTension: "m" or ""
    std::string_view digits;  // LoneTension: "9", "11" or "13"
    std::string_view after;   // LoneTension: what follows the digits and their "th"
    int tension = 0;
};

ConventionMark ConventionMarkOf(std::string_view q)
{
    ConventionMark mark;
    const std::size_t dim = detail::Find(q, "dim");
    if (dim != std::string_view::npos && detail::At(q, dim + 3) != '7') {
        mark.kind = ChordReading::Convention::BareDim;
        mark.dim = dim;
        return mark;
    }
    const std::string_view third = StartsWith(q, "m") ? "m" : "";
    const std::string_view rest = From(q, third.size());
    // Every lone tension starts with a 1 or a 9, as almost no other quality does.
    if (detail::At(rest, 0) != '1' && detail::At(rest, 0) != '9') return mark;
    for (const auto& [digits, tension] : {std::pair<std::string_view, int>{"11", 11}, {"13", 13}, {"9", 9}}) {
        if (!StartsWith(rest, digits)) continue;
        std::string_view after = From(rest, digits.size());
        if (StartsWith(after, "th")) after = From(after, 2);
        if (detail::Contains(after, "7")) return mark;
        mark.kind = ChordReading::Convention::LoneTension;
        mark.third = third;
        mark.digits = digits;
        mark.after = after;
        mark.tension = tension;
        return mark;
    }
    return mark;
}

struct Convention {
    ChordReading::Convention kind = ChordReading::Convention::None;
    int tension = 0;
    bool dominant = false;
    std::string shown;  // the quality with the convention written out: "(9)", "dim7"
    std::string other;  // the quality of the other reading: "7(9)", "m(b5)"
};

Convention ConventionOf(std::string_view q)
{
    const ConventionMark mark = ConventionMarkOf(q);
    Convention c;
    c.kind = mark.kind;
    switch (mark.kind) {
        case ChordReading::Convention::BareDim:
            c.shown = std::string(q.substr(0, mark.dim + 3)) + "7" + std::string(From(q, mark.dim + 3));
            c.other = "m(b5)";
            break;
        case ChordReading::Convention::LoneTension: {
            c.tension = mark.tension;
            c.dominant = mark.third.empty() && mark.after.empty();
            const std::string written = "(" + std::string(mark.digits) + ")";
            c.shown = std::string(mark.third) + written + std::string(mark.after);
            c.other = std::string(mark.third) + "7" + written + std::string(mark.after);
            break;
        }
        case ChordReading::Convention::None: break;
    }
    return c;
}

}  // namespace

ChordReading ReadChordText(std::string_view text)
{
    detail::TextScratch plainRoom, spaceRoom, writtenRoom;
    const std::string_view entry = detail::EntryTextOf(text, plainRoom, spaceRoom);
    const bool plainChanged = detail::WithoutSpaces(text, writtenRoom) != entry;
    ChordReading reading;
    if (!StartsWithNoteLetter(entry)) return reading;
    const Entry parts = SplitEntry(entry);
    if (parts.scale || !parts.notes.empty()) return reading;

    detail::QualityScratch qualityRoom, lowerRoom;
    const std::string_view quality = detail::ChartQualityOf(parts.quality, qualityRoom);
    Entry lower;
    std::string_view lowerQuality;
    if (!parts.lower.empty()) {
        lower = SplitChord(parts.lower);
        if (lower.scale) return reading;
        lowerQuality = detail::ChartQualityOf(lower.quality, lowerRoom);
    }
    const bool rewritten = quality != parts.quality || lowerQuality != lower.quality;

    // The first convention that applies, on the chord or the one under it.
    Convention convention = ConventionOf(quality);
    std::string_view conventionRoot = parts.root;
    if (convention.kind == ChordReading::Convention::None && !parts.lower.empty()) {
        convention = ConventionOf(lowerQuality);
        conventionRoot = lower.root;
    }
    const bool onLower = conventionRoot.data() != parts.root.data();
    if (!plainChanged && !rewritten && convention.kind == ChordReading::Convention::None) return reading;

    reading.said = true;
    const bool upperConvention = convention.kind != ChordReading::Convention::None && !onLower;
    const bool lowerConvention = convention.kind != ChordReading::Convention::None && onLower;
    reading.readAs = Written(parts.root) + (upperConvention ? convention.shown : std::string(quality));
    if (!parts.lower.empty()) {
        const std::size_t lowerRest = lower.root.size() + lower.quality.size();
        reading.readAs += "/" + Written(lower.root) + (lowerConvention ? convention.shown : std::string(lowerQuality)) +
                          std::string(From(parts.lower, lowerRest));
    } else if (!parts.bass.empty()) {
        reading.readAs += "/" + Written(parts.bass);
    }
    reading.convention = convention.kind;
    reading.tension = convention.tension;
    reading.dominant = convention.dominant;
    if (convention.kind != ChordReading::Convention::None)
        reading.otherReading = Written(conventionRoot) + convention.other;

    // The notes, spelled as the entry spells its root and bass and the rest from the root they stand
    // on, named in the order of the chord's tones with the bass first.
    static const ScaleCatalogue kNone = ScaleCatalogue::FromText("");
    const detail::Row row(EvaluateChordTextUnworded(kNone, entry).row);
    const std::string_view reference = parts.lower.empty() ? parts.root : lower.root;
    std::array<std::string, CellCount> names = SpellNotes(row.View(), reference, parts.bass);
    for (const std::string_view note : {parts.root, parts.bass})
        if (!note.empty()) names[NoteIndex(note)] = Written(note);
    const int root = NoteIndex(reference);
    const unsigned cells = row.SoundingCells().Bits();
    const unsigned above = ((cells >> root) | (cells << (CellCount - root))) & ((1u << CellCount) - 1);
    std::vector<int> order = ChordOrder(above);
    if (!parts.bass.empty()) {
        const int bass = Wrap(NoteIndex(parts.bass) - root);
        if (const auto at = std::find(order.begin(), order.end(), bass); at != order.end()) order.erase(at);
        order.insert(order.begin(), bass);
    }
    for (int semitones : order) reading.notes.push_back(names[Wrap(root + semitones)]);
    return reading;
}

namespace detail {

bool MayBeRead(std::string_view text, std::string_view entry, const Entry& parts, const Entry& lower)
{
    // A text in other forms than its plain ones is said whenever they change it.
    if (HasByteAbove127(text)) return true;
    if (!StartsWithNoteLetter(entry) || parts.scale || !parts.notes.empty()) return false;
    if (!parts.lower.empty() && lower.scale) return false;
    const auto mayBeSaid = [](std::string_view quality) {
        return NeedsRewriting(quality) || ConventionMarkOf(quality).kind != ChordReading::Convention::None;
    };
    if (mayBeSaid(parts.quality)) return true;
    return !parts.lower.empty() && mayBeSaid(lower.quality);
}

}  // namespace detail

}  // namespace tonvista
