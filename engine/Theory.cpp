#include "engine/Theory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/ChordNaming.h"
#include "engine/ChordParser.h"
#include "engine/Entry.h"
#include "engine/Evaluation.h"
#include "engine/NoteList.h"
#include "engine/PitchClassSet.h"
#include "engine/Spelling.h"
#include "engine/detail/Text.h"

namespace tonvista {
namespace {

using detail::DegreeSpelling;
using detail::kNames;
using detail::PitchClassOf;
using detail::RootSpelling;

// The chords of the vocabulary as this program reads them, in the order that F4 offers them over a
// scale. "m(b5)" is the diminished triad and "dim7" the four-note diminished chord (a bare "dim"
// reads the same); "m7(b5)" is half-diminished; a dominant ninth is "7(9)", since a bare "9" adds no
// seventh; "omit3" is the power chord.
// clang-format off
constexpr std::string_view kQualities[] = {
    // triads, suspension, power chord
    "", "m", "m(b5)", "aug", "sus4", "omit3",
    // sixths and added tensions
    "6", "m6", "69", "m69", "add9", "madd9", "(9,#11)",
    // sevenths
    "7", "M7", "m7", "mM7", "m7(b5)", "dim7", "7(b5)", "7(#5)", "M7(#5)", "7sus4",
    // ninths
    "7(9)", "7(b9)", "7(#9)", "7(b9,#9)", "7(#5,b9)", "7(#5,#9)", "M7(9)", "m7(9)", "mM7(9)",
    "m7(b5,9)", "7sus4(9)", "7sus4(b9)",
    // elevenths
    "m7(11)", "m7(9,11)", "7(#11)", "7(9,#11)", "7(b9,#11)", "7(#9,#11)", "M7(#11)", "M7(9,#11)",
    // thirteenths
    "7(13)", "7(9,13)", "7(b9,13)", "7(#11,13)", "7(9,#11,13)", "7(b13)", "7(9,b13)", "7(b9,b13)",
    "7(#9,b13)",
};
// clang-format on

struct UpperStructure {
    int above;               // semitones from the lower chord's root up to the triad's
    std::string_view triad;  // "" major, "m" minor
};

// Triads over a dominant seventh chord, "D/C7" or "Dbm/C7", and the tensions they bring.
constexpr std::string_view kLowerChord = "7";
// clang-format off
constexpr UpperStructure kUpperStructures[] = {
    // above  triad     adds to C7
    {2,       ""},   // D:    9, #11, 13
    {3,       ""},   // Eb:   #9
    {6,       ""},   // Gb:   b9, #11
    {8,       ""},   // Ab:   #9, b13
    {9,       ""},   // A:    b9, 13
    {1,       "m"},  // Dbm:  b9, b13
    {3,       "m"},  // Ebm:  #9, #11
};
// clang-format on

enum class Shape : std::uint8_t { Plain, Slash, Upper };

// One name of the vocabulary, kept in parts so that it can be spelled the way an entry spells its notes.
struct Name {
    Shape shape;
    std::uint8_t chord;   // in kQualities; in kUpperStructures for an upper structure
    std::uint8_t root;    // the chord's root; the lower chord's for an upper structure
    std::uint8_t bass;    // a slash name's bass
    bool minor;           // the root is spelled as a minor key
    int tensions;         // ninths, elevenths and thirteenths, written or brought by an upper triad
    PitchClassSet tones;  // what it sounds
    std::string text;     // spelled by RootSpelling and DegreeSpelling
};

// The entry's own spelling of a note, by pitch class; empty where it spells none.
using Spellings = detail::NoteSpellings;

// A row as a number, four bits a cell: 0 for an empty cell, 1 + the home cell of its label otherwise.
// A row that holds anything but the twelve labels has no number, and no name gives it.
std::optional<std::uint64_t> RowKey(std::string_view row)
{
    if (row.size() != static_cast<std::size_t>(RowLength)) return std::nullopt;
    std::uint64_t key = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        const std::string_view label = row.substr(cell * CellWidth, 2);
        if (row[cell * CellWidth + 2] != '|') return std::nullopt;
        std::uint64_t code = 0;
        if (label != "  ") {
            const std::size_t at = FullIntervalRow.find(label);
            if (at == std::string_view::npos || at % CellWidth != 0) return std::nullopt;
            code = 1 + at / CellWidth;
        }
        key = key << 4 | code;
    }
    return key;
}

// "9", "11" and "13" as written, each once: "7(9,#11,13)" has three, "69" one.
int WrittenTensions(std::string_view quality)
{
    int count = 0;
    for (std::size_t i = 0; i < quality.size(); ++i) {
        if (quality[i] == '9') {
            ++count;
        } else if (const char next = detail::At(quality, i + 1); quality[i] == '1' && (next == '1' || next == '3')) {
            ++count;
            ++i;
        }
    }
    return count;
}

std::string Render(const Name& name, const Spellings& given)
{
    const std::string root = RootSpelling(name.root, name.minor, given);
    switch (name.shape) {
        case Shape::Plain: return root + std::string(kQualities[name.chord]);
        case Shape::Slash: {
            // The bass as the entry spells it decides the chord's root: "F#6" is "D#m7/F#".
            if (!given[name.bass].empty() && given[name.root].empty())
                return DegreeSpelling(given[name.bass], name.root, given) + std::string(kQualities[name.chord]) + '/' +
                       given[name.bass];
            return root + std::string(kQualities[name.chord]) + '/' + DegreeSpelling(root, name.bass, given);
        }
        case Shape::Upper: {
            const UpperStructure& upper = kUpperStructures[name.chord];
            return DegreeSpelling(root, Wrap(name.root + upper.above), given) + std::string(upper.triad) + '/' + root +
                   std::string(kLowerChord);
        }
    }
    return root;
}

struct Index {
    std::vector<Name> names;  // plain names, upper structures, slash names, each in the vocabulary's order
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> byRow;  // best first
};

// Every name is evaluated as any entry is, and filed under the row it gives: a name can only ever be
// offered for a row that it evaluates to.
Index BuildIndex()
{
    const ScaleCatalogue none;
    Index index;
    const auto add = [&](Name name) {
        name.text = Render(name, {});
        const IntervalRow row = EvaluateChordTextUnworded(none, name.text).row;
        const std::optional<std::uint64_t> key = RowKey(row);
        if (!key) return;
        name.tones = PitchClassSet::OfRow(row);
        index.byRow[*key].push_back(static_cast<std::uint32_t>(index.names.size()));
        index.names.push_back(std::move(name));
    };

    std::array<bool, std::size(kQualities)> minor{};
    for (std::size_t q = 0; q < std::size(kQualities); ++q) {
        const PitchClassSet tones = PitchClassSet::OfRow(ParseChordSuffix(kQualities[q]));
        minor[q] = tones.Contains(3) && !tones.Contains(4);  // m3 without M3
    }
    const auto quality = [](std::size_t q) { return static_cast<std::uint8_t>(q); };
    const auto pc = [](int p) { return static_cast<std::uint8_t>(p); };

    for (std::size_t q = 0; q < std::size(kQualities); ++q)
        for (int root = 0; root < CellCount; ++root)
            add({Shape::Plain, quality(q), pc(root), 0, minor[q], WrittenTensions(kQualities[q]), {}, {}});

    const PitchClassSet lower = PitchClassSet::OfRow(ParseChordSuffix(kLowerChord));
    for (std::size_t u = 0; u < std::size(kUpperStructures); ++u) {
        const UpperStructure& upper = kUpperStructures[u];
        const PitchClassSet triad = PitchClassSet::OfRow(ParseChordSuffix(upper.triad)).Rotated(upper.above);
        const int added = (triad - lower).Count();
        for (int root = 0; root < CellCount; ++root) add({Shape::Upper, quality(u), pc(root), 0, false, added, {}, {}});
    }

    // A power chord over a bass only names the bass's interval again, the wrong way round ("C/E" is
    // no "Comit3/E").
    for (std::size_t q = 0; q < std::size(kQualities); ++q)
        for (int root = 0; root < CellCount; ++root)
            for (int bass = 0; bass < CellCount; ++bass)
                if (bass != root && kQualities[q] != "omit3")
                    add({Shape::Slash,
                         quality(q),
                         pc(root),
                         pc(bass),
                         minor[q],
                         WrittenTensions(kQualities[q]),
                         {},
                         {}});

    for (auto& [key, names] : index.byRow) {
        std::stable_sort(names.begin(), names.end(), [&](std::uint32_t a, std::uint32_t b) {
            const Name& x = index.names[a];
            const Name& y = index.names[b];
            return std::tuple(x.shape != Shape::Plain, x.tensions, x.text.size()) <
                   std::tuple(y.shape != Shape::Plain, y.tensions, y.text.size());
        });
    }
    return index;
}

const Index& TheIndex()
{
    static const Index index = BuildIndex();
    return index;
}

// A root or bass as an entry splits it off, "c#" or "Bb", with its letter in capitals; a text that
// is no note ("H", "") reads as C, as roots do.
std::string NormalSpelling(std::string_view note)
{
    const char letter = detail::UpperAscii(detail::At(note, 0));
    if (letter < 'A' || letter > 'G') return "C";
    std::string spelled(1, letter);
    if (detail::IsAccidental(detail::At(note, 1))) spelled += note[1];
    return spelled;
}

// What an entry sounds, the chord's root that its scales and chords stand on, and how it spells its notes.
struct Reading {
    IntervalRow row;
    int root = 0;
    std::string rootText;
    Spellings given;
};

Reading Read(const ScaleCatalogue& catalogue, std::string_view entry)
{
    detail::TextScratch scratch;
    const std::string_view text = detail::WithoutSpaces(entry, scratch);
    Reading reading;
    reading.row = EvaluateChordTextUnworded(catalogue, text).row;
    const Entry parts = SplitEntry(text);

    if (!parts.notes.empty()) {
        const std::vector<std::string> notes = ListedNotes(parts.notes);
        for (const std::string& note : notes)
            if (std::string& spelling = reading.given[PitchClassOf(note)]; spelling.empty()) spelling = note;
        // The best name's root, or else the first note.
        reading.root = PitchClassOf(notes.front());
        reading.rootText = notes.front();
        if (const auto cells = detail::CellsOfRow(reading.row)) {
            const std::vector<detail::BuiltName> names = detail::NamesOfCells(cells->cells, cells->reference);
            if (!names.empty()) {
                reading.root = names.front().root;
                reading.rootText = detail::SpellRoot(names.front(), reading.given);
            }
        }
        return reading;
    }

    const std::string_view lowerRoot = parts.lower.empty() ? "" : SplitChord(parts.lower).root;
    for (const std::string_view note : {parts.root, parts.bass, lowerRoot}) {
        if (note.empty()) continue;
        const std::string spelled = NormalSpelling(note);
        if (std::string& spelling = reading.given[PitchClassOf(spelled)]; spelling.empty()) spelling = spelled;
    }
    // An upper structure stands on the lower chord's root.
    reading.rootText = NormalSpelling(lowerRoot.empty() ? parts.root : lowerRoot);
    reading.root = PitchClassOf(reading.rootText);
    return reading;
}

}  // namespace

std::vector<std::string> ChordNames(std::string_view row) { return detail::NameRow(row, {}); }

std::vector<std::string> OtherNames(const ScaleCatalogue& catalogue, std::string_view entry)
{
    const Reading reading = Read(catalogue, entry);
    detail::TextScratch scratch;
    const std::string_view text = detail::WithoutSpaces(entry, scratch);
    std::vector<std::string> texts;
    for (std::string& name : detail::NameRow(reading.row, reading.given))
        if (name != text) texts.push_back(std::move(name));
    // The scale that sounds exactly these notes comes last.
    if (const auto cells = detail::CellsOfRow(reading.row))
        if (std::string scale = detail::ScaleRequestFor(catalogue, cells->cells, cells->reference, reading.given);
            !scale.empty() && scale != text)
            texts.push_back(std::move(scale));
    return texts;
}

std::vector<std::string> FittingScales(const ScaleCatalogue& catalogue, std::string_view entry)
{
    const Reading reading = Read(catalogue, entry);
    if (reading.row.empty()) return {};
    const PitchClassSet wanted = PitchClassSet::OfRow(reading.row).Rotated(-reading.root);

    // The catalogue worked out its scales when it was read: a press costs the scales, not the text.
    return detail::ScaleRequests(catalogue.Scales(), catalogue.Lines(), wanted, reading.rootText);
}

FittingScaleList FittingScalesListed(const ScaleCatalogue& catalogue, std::string_view entry)
{
    FittingScaleList list;
    list.catalogue_ = &catalogue;
    const Reading reading = Read(catalogue, entry);
    if (reading.row.empty()) return list;
    const PitchClassSet wanted = PitchClassSet::OfRow(reading.row).Rotated(-reading.root);
    list.rootText_ = reading.rootText;
    const std::vector<detail::IndexedScale>& scales = catalogue.Scales();
    for (std::size_t i = 0; i < scales.size(); ++i)
        if (PitchClassSet::FromBits(scales[i].tones).Includes(wanted))
            list.scales_.push_back(static_cast<std::uint32_t>(i));
    return list;
}

std::string FittingScaleList::Request(std::size_t i) const
{
    const detail::IndexedScale& scale = catalogue_->Scales()[scales_[i]];
    std::string request;
    request.reserve(rootText_.size() + scale.length);
    request.append(rootText_).append(catalogue_->Lines()[scale.line], scale.at, scale.length);
    return request;
}

std::ptrdiff_t FittingScaleList::Find(std::string_view request) const
{
    if (!request.starts_with(rootText_)) return -1;
    const std::string_view key = request.substr(rootText_.size());
    for (std::size_t i = 0; i < scales_.size(); ++i) {
        const detail::IndexedScale& scale = catalogue_->Scales()[scales_[i]];
        if (std::string_view(catalogue_->Lines()[scale.line]).substr(scale.at, scale.length) == key)
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

std::vector<std::string> FittingChords(const ScaleCatalogue& catalogue, std::string_view entry)
{
    const Reading reading = Read(catalogue, entry);
    const PitchClassSet tones = PitchClassSet::OfRow(reading.row);
    std::vector<std::string> chords;
    if (reading.row.empty()) return chords;
    for (const Name& name : TheIndex().names) {
        if (name.shape == Shape::Slash || name.root != reading.root || !tones.Includes(name.tones)) continue;
        chords.push_back(Render(name, reading.given));
    }
    return chords;
}

}  // namespace tonvista
