#include "engine/ChordNaming.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "engine/Evaluation.h"
#include "engine/PitchClassSet.h"
#include "engine/Row.h"
#include "engine/Spelling.h"
#include "engine/detail/Text.h"

namespace tonvista::detail {
namespace {

// What a name costs a musician, in half tensions: a written tension is 2, an omission 4. A name
// over a bass pays kSlash on top, so that a name on the bass is said first while it needs no more
// than two written tensions or one omission more; names beyond the best one by more than kWindow
// are not offered.
constexpr int kTension = 2;
constexpr int kOmission = 4;
// A reading that nobody says, such as a fifth that its third rarely goes with ("sus4(b5)") or a
// chord tone left out of a chord that has only a few ("6sus4omit5"): an inversion is said first.
constexpr int kOdd = 6;
constexpr int kSlash = 5;
// A sus2 is said less often than a sus4: between two names alike but for that, the sus4 comes first.
constexpr int kSus2 = 1;
constexpr int kWindow = 6;

enum class Third : std::uint8_t { Major, Minor, Sus4, Sus2, None };
enum class Fifth : std::uint8_t { Perfect, Flat, Sharp, None };
enum class Top : std::uint8_t { None, Sixth, Seventh, MajorSeventh };

// The tensions by the cell they sound in above the root, as the parser reads them; the 3rd, 4th
// and 7th cells are tensions only beside a chord tone of their own (the #9 beside a major third,
// the 11 beside a third, the #13 beside a major seventh).
struct TensionMark {
    int cell;
    std::string_view text;
};
// clang-format off
constexpr TensionMark kTensionMarks[] = {
    {1, "b9"}, {2, "9"}, {3, "#9"}, {5, "11"}, {6, "#11"}, {8, "b13"}, {9, "13"}, {10, "#13"},
};
// clang-format on

// A root's reading of what sounds above it.
struct Quality {
    std::string text;    // "m7(b5)", "7sus2", "add9omit5"
    bool minor = false;  // spelled as a minor key
    int score = 0;
    PitchClassSet chordTones;  // root, third, fifth and sixth or seventh: what a bass may be besides a tension
    PitchClassSet thirdAndFifth;
};

// The name of tones counted in semitones above a root, or nothing when it needs more than the one
// omission that a name can write. Without the root, "omit1" is the omission.
std::optional<Quality> ReadQuality(PitchClassSet tones, bool omitRoot)
{
    tones.Add(0);
    const Third third = tones.Contains(4)   ? Third::Major
                        : tones.Contains(3) ? Third::Minor
                        : tones.Contains(5) ? Third::Sus4
                        : tones.Contains(2) ? Third::Sus2
                                            : Third::None;
    // An augmented fifth goes with a major third, a diminished one with the others.
    const Fifth fifth = tones.Contains(7)                            ? Fifth::Perfect
                        : third == Third::Major && tones.Contains(8) ? Fifth::Sharp
                        : tones.Contains(6)                          ? Fifth::Flat
                        : tones.Contains(8)                          ? Fifth::Sharp
                                                                     : Fifth::None;
    // A sus2 stands for its third as a sus4 does, but only beside a fifth: a second without one is
    // no chord ("Csus2omit5" is a major second), and counts as a third left out.
    const bool noThird = third == Third::None || (third == Third::Sus2 && fifth == Fifth::None);
    if (int(noThird) + int(fifth == Fifth::None) + int(omitRoot) > 1) return std::nullopt;
    const Top top = tones.Contains(11)   ? Top::MajorSeventh
                    : tones.Contains(10) ? Top::Seventh
                    : tones.Contains(9)  ? Top::Sixth
                                         : Top::None;

    constexpr int kThirdCells[] = {4, 3, 5, 2, -1};
    constexpr int kFifthCells[] = {7, 6, 8, -1};
    constexpr int kTopCells[] = {-1, 9, 10, 11};
    const auto tone = [](int cell) { return cell < 0 ? PitchClassSet() : PitchClassSet{cell}; };
    Quality quality;
    quality.thirdAndFifth = tone(kThirdCells[int(third)]) | tone(kFifthCells[int(fifth)]);
    quality.chordTones = PitchClassSet{0} | quality.thirdAndFifth | tone(kTopCells[int(top)]);
    const PitchClassSet tensions = tones - quality.chordTones;
    quality.minor = third == Third::Minor;

    // The two chords whose word says it all.
    if (third == Third::Minor && fifth == Fifth::Flat && top == Top::Sixth && tensions.IsEmpty() && !omitRoot) {
        quality.text = "dim7";
        return quality;
    }
    if (third == Third::Major && fifth == Fifth::Sharp && top == Top::None && tensions.IsEmpty()) {
        quality.text = omitRoot ? "augomit1" : "aug";
        quality.score = omitRoot ? kOmission : 0;
        return quality;
    }
    // The power chord, root and fifth alone: "C5", which the parser reads only as the whole quality.
    if (third == Third::None && fifth == Fifth::Perfect && top == Top::None && tensions.IsEmpty() && !omitRoot) {
        quality.text = "5";
        return quality;
    }

    std::string& text = quality.text;
    int score = 0;
    if (third == Third::Minor) text += 'm';
    if (top == Top::Sixth) text += '6';
    if (top == Top::Seventh) text += '7';
    if (top == Top::MajorSeventh) text += "M7";

    std::string_view marks[std::size(kTensionMarks) + 1];
    std::size_t count = 0;
    if (fifth == Fifth::Flat) marks[count++] = "b5";
    if (fifth == Fifth::Sharp) marks[count++] = "#5";
    if ((fifth == Fifth::Flat || fifth == Fifth::Sharp) && third != Third::Major && third != Third::Minor)
        score += kOdd;
    // A minor triad with a raised fifth is a major triad over its third: "D/F#" before "F#m(#5)".
    if (third == Third::Minor && fifth == Fifth::Sharp) score += top == Top::None ? 2 * kOdd : kOdd;
    // A lowered fifth beside a major third is said with a seventh ("7(b5)"); a sixth beside it is
    // a diminished seventh chord written the long way.
    if (fifth == Fifth::Flat && third == Third::Major && top != Top::Seventh && top != Top::MajorSeventh) score += kOdd;
    if (fifth == Fifth::Flat && third == Third::Minor && top == Top::Sixth && !tensions.IsEmpty()) score += kOdd;
    // Without its fifth, a chord needs its third and its seventh to be heard as itself.
    if (fifth == Fifth::None && (third == Third::Sus4 || top == Top::Sixth)) score += kOdd;
    // Without a sixth or seventh, the ninth is the tension that a chord adds as a matter of course.
    if (top == Top::None && !(tensions & PitchClassSet{1, 3, 5, 6}).IsEmpty()) score += kTension;
    // A flat thirteenth asks for the seventh under it, but in a minor triad, as a flat sixth.
    if (tensions.Contains(8) && top != Top::Seventh && top != Top::MajorSeventh &&
        !(third == Third::Minor && fifth == Fifth::Perfect))
        score += kOdd;
    const std::size_t alterations = count;
    for (const auto& [cell, mark] : kTensionMarks) {
        if (!tensions.Contains(cell)) continue;
        marks[count++] = mark;
        score += kTension;
        if (cell == 10) score += kTension;  // a #13 beside the major seventh: rarely wanted
    }

    // "69", "m69"; "add9", "madd11" for one natural tension without a sixth or seventh; "sus4" and
    // "sus2" after the seventh; the rest in parentheses.
    const bool suspended = third == Third::Sus4 || third == Third::Sus2;
    const bool onlyNine = count == 1 && marks[0] == "9";
    if (top == Top::Sixth && !suspended && onlyNine) {
        text += '9';
        count = 0;
    }
    if (third == Third::Sus4) text += "sus4";
    if (third == Third::Sus2) {
        text += "sus2";
        score += kSus2;
    }
    if (count == 1 && alterations == 0 && top == Top::None && !suspended && (marks[0] == "9" || marks[0] == "11")) {
        text += "add";
        text += marks[0];
    } else if (count > 0) {
        text += '(';
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) text += ',';
            text += marks[i];
        }
        text += ')';
    }

    if (third == Third::None) score += kOmission;
    if (fifth == Fifth::None) score += kOmission;
    if (omitRoot) score += kOmission;
    if (noThird) text += "omit3";
    if (fifth == Fifth::None) text += "omit5";
    if (omitRoot) text += "omit1";
    quality.score = score;
    return quality;
}

// Triads over a dominant seventh chord, "D/C7" or "Dbm/C7", and the tensions they bring.
struct UpperStructure {
    int above;  // semitones from the lower chord's root up to the triad's
    bool minorTriad;
};
constexpr PitchClassSet kDominantSeventh{0, 4, 7, 10};
// clang-format off
constexpr UpperStructure kUpperStructures[] = {
    // above  minor      adds to C7
    {2,       false},  // D:    9, #11, 13
    {3,       false},  // Eb:   #9
    {6,       false},  // F#:   b9, #11
    {8,       false},  // Ab:   #9, b13
    {9,       false},  // A:    b9, 13
    {1,       true},   // Dbm:  b9, b13
    {3,       true},   // Ebm:  #9, #11
};
// clang-format on

// The home cell of each label: "p1" 0 ... "M7" 11, -1 for anything else.
int HomeCell(char a, char b)
{
    for (int k = 0; k < CellCount; ++k)
        if (FullIntervalRow[k * CellWidth] == a && FullIntervalRow[k * CellWidth + 1] == b) return k;
    return -1;
}

}  // namespace

std::string RootSpelling(PitchClass pc, bool minor, const NoteSpellings& given)
{
    if (!given[pc].empty()) return given[pc];
    return std::string(minor ? kNames[pc].minor : kNames[pc].chart);
}

std::string DegreeSpelling(std::string_view root, PitchClass pc, const NoteSpellings& given)
{
    if (!given[pc].empty()) return given[pc];
    const int from = PitchClassOf(root);
    const std::string spelled = SpellOnLetter(LetterAbove(LetterOf(root), kLettersAbove[Wrap(pc - from)]), pc);
    if (spelled.empty() || spelled == "E#" || spelled == "B#" || spelled == "Cb" || spelled == "Fb")
        return std::string(kNames[pc].chart);
    return spelled;
}

std::optional<ChordCells> CellsOfRow(std::string_view row)
{
    if (row.size() != static_cast<std::size_t>(RowLength)) return std::nullopt;
    ChordCells found{{}, -1};
    for (int cell = 0; cell < CellCount; ++cell) {
        const char* const at = row.data() + cell * CellWidth;
        if (at[2] != '|') return std::nullopt;
        if (at[0] == ' ' && at[1] == ' ') continue;
        const int home = HomeCell(at[0], at[1]);
        if (home < 0) return std::nullopt;
        const int reference = Wrap(cell - home);
        if (found.reference >= 0 && found.reference != reference) return std::nullopt;
        found.reference = reference;
        found.cells.Add(cell);
    }
    if (found.cells.IsEmpty()) return std::nullopt;
    return found;
}

std::vector<BuiltName> NamesOfCells(PitchClassSet cells, PitchClass reference)
{
    using Shape = BuiltName::Shape;
    std::vector<BuiltName> names;
    const PitchClassSet over = cells.Rotated(-reference);  // counted from the reference
    if (over.IsEmpty()) return names;
    const auto add = [&](Shape shape, int root, int bass, Quality&& quality, int extra, int notes) {
        names.push_back({shape, Wrap(reference + root), Wrap(reference + bass), quality.minor, std::move(quality.text),
                         quality.score + extra, notes});
    };

    // A row without its root: only a name with "omit1" gives it.
    if (!over.Contains(0)) {
        if (auto quality = ReadQuality(over, true)) add(Shape::Plain, 0, 0, std::move(*quality), 0, over.Count());
        return names;
    }

    std::optional<Quality> plain = ReadQuality(over, false);
    // Beside a name on the bass, a name over it is only worth saying for a simple chord above it
    // (a triad, a sixth or a seventh chord, or a triad with one tension), or when it is said first.
    const auto worthSaying = [&](const Quality& quality, int notes) {
        return !plain || (quality.score <= kTension && notes <= 4) || quality.score + kSlash < plain->score;
    };
    if (plain) add(Shape::Plain, 0, 0, Quality(*plain), 0, over.Count());

    // Every other sounding note as the root of a chord over the bass. The bass is that chord's own
    // tone when it is its third or fifth ("C/E"), never when it would be a tension ("Em/C", not
    // "Em(b13)/C"), and either way as its sixth or seventh ("D/C" and "D7/C").
    for (int root = 1; root < CellCount; ++root) {
        if (!over.Contains(root)) continue;
        const PitchClassSet above = over.Rotated(-root);
        const PitchClass bass = CellCount - root;
        std::optional<Quality> with = ReadQuality(above, false);
        bool without = true;
        if (with && !with->chordTones.Contains(bass)) {
            with.reset();
        } else if (with && with->thirdAndFifth.Contains(bass)) {
            without = false;
        }
        const int notes = above.Count();
        if (with && worthSaying(*with, notes)) add(Shape::Slash, root, 0, std::move(*with), kSlash, notes);
        if (without && notes > 1)
            if (auto quality = ReadQuality(above - PitchClassSet{bass}, false);
                quality && worthSaying(*quality, notes - 1))
                add(Shape::Slash, root, 0, std::move(*quality), kSlash, notes - 1);
    }

    // A common triad over a dominant seventh on the bass.
    if (over.Includes(kDominantSeventh)) {
        for (const UpperStructure& upper : kUpperStructures) {
            const PitchClassSet triad = PitchClassSet{0, upper.minorTriad ? 3 : 4, 7}.Rotated(upper.above);
            if ((triad | kDominantSeventh) != over) continue;
            names.push_back({Shape::Upper, reference, Wrap(reference + upper.above), false, upper.minorTriad ? "m" : "",
                             kSlash, 3});
        }
    }

    // Best first; among names over a bass, the simplest chord above it; then the shorter quality,
    // then the order they were found in: the bass's own name, then roots upward from the bass.
    std::stable_sort(names.begin(), names.end(), [](const BuiltName& a, const BuiltName& b) {
        return std::tuple(a.score, a.shape != Shape::Plain, a.notes, a.quality.size()) <
               std::tuple(b.score, b.shape != Shape::Plain, b.notes, b.quality.size());
    });
    if (!names.empty()) {
        const int limit = names.front().score + kWindow;
        names.erase(std::find_if(names.begin(), names.end(), [&](const BuiltName& n) { return n.score > limit; }),
                    names.end());
    }
    return names;
}

std::string SpellRoot(const BuiltName& name, const NoteSpellings& given)
{
    if (name.shape == BuiltName::Shape::Slash && !given[name.bass].empty() && given[name.root].empty())
        return DegreeSpelling(given[name.bass], name.root, given);
    return RootSpelling(name.root, name.minor, given);
}

std::string SpellName(const BuiltName& name, const NoteSpellings& given)
{
    const std::string root = SpellRoot(name, given);
    switch (name.shape) {
        case BuiltName::Shape::Plain: return root + name.quality;
        case BuiltName::Shape::Slash:
            // The bass as the entry spells it decides the chord's root: "F#6" is "D#m7/F#".
            return root + name.quality + '/' +
                   (given[name.bass].empty() ? DegreeSpelling(root, name.bass, given) : given[name.bass]);
        case BuiltName::Shape::Upper: return DegreeSpelling(root, name.bass, given) + name.quality + '/' + root + '7';
    }
    return root;
}

std::vector<std::string> NameRow(std::string_view row, const NoteSpellings& given)
{
    std::vector<std::string> texts;
    const std::optional<ChordCells> cells = CellsOfRow(row);
    if (!cells) return texts;
    const std::vector<BuiltName> names = NamesOfCells(cells->cells, cells->reference);
    texts.reserve(names.size());
    for (const BuiltName& name : names) texts.push_back(SpellName(name, given));
    return texts;
}

std::string ScaleRequestFor(const ScaleCatalogue& catalogue, PitchClassSet cells, PitchClass reference,
                            const NoteSpellings& given)
{
    // The catalogue worked out its scales, with the tones of each, when it was read.
    const std::vector<std::string>& lines = catalogue.Lines();
    // Roots from the bass upward; on each, the catalogue's order among its scales. A request is
    // offered only when it finds that very scale and sounds these notes.
    for (int step = 0; step < CellCount; ++step) {
        const int root = Wrap(reference + step);
        if (!cells.Contains(root)) continue;
        for (const IndexedScale& scale : catalogue.Scales()) {
            const PitchClassSet tones = PitchClassSet::FromBits(scale.tones);
            if (tones.Rotated(root) != cells) continue;
            const bool minor = tones.Contains(3) && !tones.Contains(4);
            std::string request = RootSpelling(root, minor, given);
            request.append(lines[scale.line], scale.at, scale.length);
            const UnwordedEvaluation found = EvaluateChordTextUnworded(catalogue, request);
            if (found.statuses.size() != 1 || found.statuses[0].kind != ScaleStatus::Kind::Named ||
                found.statuses[0].nameLine != scale.line || Row(found.row).SoundingCells() != cells)
                continue;
            return request;
        }
    }
    return {};
}

}  // namespace tonvista::detail
