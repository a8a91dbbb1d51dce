// libFuzzer target: random entry texts against random catalogues, with the row invariants asserted,
// and the names and fitting scales of what each entry sounds.
//
// Input layout: the bytes before the first LF are the entry text (at most 64 of them, so the fuzzer
// spends its time on chord syntax); everything after that LF is the catalogue text, of any size.
// An input without LF is an entry alone, evaluated against an empty catalogue.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ChartSpelling.h"
#include "engine/ChordParser.h"
#include "engine/Entry.h"
#include "engine/Evaluation.h"
#include "engine/IntervalRow.h"
#include "engine/NoteList.h"
#include "engine/ScaleCatalogue.h"
#include "engine/Theory.h"

namespace {

using namespace tonvista;

constexpr std::size_t MaxEntryLength = 64;

// A small well-formed catalogue, so that entries reach found scales even while the fuzzed
// catalogue is noise.
constexpr std::string_view SampleCatalogueText =
    ">sample\r\n"
    "scDorian\r\n"
    "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\r\n"
    "scMixolydian\r\n"
    "p1|  |M2|  |M3|p4|  |p5|  |M6|m7|  |\r\n";

constexpr std::string_view LowNotes[] = {"", "C", "A", "Bb", "f#", "H", "Cb"};
constexpr int WindowLengths[] = {-3, 0, 1, 5, 12, 29, 40};

std::string Escaped(std::string_view text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out;
}

[[noreturn]] void Fail(const char* broken, std::string_view entry, std::string_view got)
{
    std::fprintf(stderr,
                 "\nfuzz_evaluate: invariant broken: %s\n"
                 "  entry text: \"%s\"\n"
                 "  result:     \"%s\" (%zu characters)\n",
                 broken, Escaped(entry).c_str(), Escaped(got).c_str(), got.size());
    std::abort();
}

// Twelve cells of three characters, each closed by a bar.
bool IsWellFormedRow(std::string_view row)
{
    if (row.size() != static_cast<std::size_t>(RowLength)) return false;
    for (int i = CellWidth - 1; i < RowLength; i += CellWidth) {
        if (row[static_cast<std::size_t>(i)] != '|') return false;
    }
    return true;
}

// Whatever bytes a catalogue holds, its lines come out as UTF-8.
bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t more = 0;
        char32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            more = 1, code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2, code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3, code = c & 0x07;
        } else {
            return false;
        }
        if (text.size() - i <= more) return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const unsigned char t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            code = code << 6 | (t & 0x3F);
        }
        constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}

std::string WithoutSpaces(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c != ' ') out += c;
    }
    return out;
}

// The evaluation removes spaces before it looks for "sc", so "s c" asks for a scale as well.
// Full-width letters ask for a scale as their plain forms do: "ＤｓｃＤｏｒｉａｎ" is DscDorian.
bool AsksForScale(std::string_view written)
{
    const std::string compact = WithoutSpaces(PlainEntryText(written)) + " " + WithoutSpaces(written);
    for (std::size_t i = 0; i + 1 < compact.size(); ++i) {
        if ((compact[i] | 0x20) == 's' && (compact[i + 1] | 0x20) == 'c') return true;
    }
    return false;
}

// Two windows per row, chosen by the entry so that every pair gets its turn across the corpus
// without multiplying the cost of each run.
void CheckWindows(std::string_view entry, std::string_view row)
{
    std::size_t pick = entry.size();
    for (unsigned char c : entry) pick = pick * 31 + c;
    for (int turn = 0; turn < 2; ++turn, pick /= std::size(LowNotes) * std::size(WindowLengths)) {
        const std::string_view low = LowNotes[pick % std::size(LowNotes)];
        const int length = WindowLengths[pick / std::size(LowNotes) % std::size(WindowLengths)];
        const std::string window = WindowRow(row, low, length);
        if (length <= 0 || row.empty()) {
            if (!window.empty()) Fail("WindowRow of no row or no length must be empty", entry, window);
        } else if (window.size() != static_cast<std::size_t>(CellWidth * length)) {
            Fail("WindowRow must give 3 characters per cell", entry, window);
        }
    }
}

void CheckCatalogue(const ScaleCatalogue& catalogue)
{
    for (const std::string& line : catalogue.Lines()) {
        if (line.find_first_of("\r\n") != std::string::npos) {
            Fail("a catalogue line holds a line break", "", line);
        }
        if (!line.empty() && line.front() == '>') Fail("a comment line was not blanked", "", line);
        if (!IsUtf8(line)) Fail("a catalogue line is not UTF-8", "", line);
    }
    const std::string_view lowered = catalogue.LoweredText();
    for (char c : lowered) {
        if (c >= 'A' && c <= 'Z') Fail("the searched text holds an upper-case letter", "", lowered.substr(0, 200));
    }
    if (!lowered.empty()) {
        for (std::size_t offset : {std::size_t{0}, lowered.size() / 2, lowered.size() - 1}) {
            if (catalogue.LineAt(offset) >= catalogue.Lines().size()) {
                Fail("LineAt points past the last line", "", lowered.substr(0, 200));
            }
        }
    }
}

void CheckEvaluation(const ScaleCatalogue& catalogue, std::string_view entry)
{
    const Evaluation evaluation = EvaluateChordText(catalogue, entry);
    // A pattern line of another length is fitted to twelve cells; only "no pattern" stays empty.
    if (!evaluation.row.empty() && evaluation.row.size() != static_cast<std::size_t>(RowLength)) {
        Fail("a row must be empty or 36 characters", entry, evaluation.row);
    }
    if (!AsksForScale(entry)) {
        if (!IsWellFormedRow(evaluation.row)) Fail("a chord must give a well-formed row", entry, evaluation.row);
        if (!evaluation.statuses.empty()) Fail("a chord made a scale look-up", entry, evaluation.statuses.front());
    }
    CheckWindows(entry, evaluation.row);
}

void CheckLookup(const ScaleCatalogue& catalogue, std::string_view entry, std::string_view key)
{
    const ScaleLookup lookup = LookupScale(catalogue, key);
    if (!lookup.stopHints) Fail("a look-up must stop the hints", entry, lookup.status);
    if (lookup.status.rfind("Tonvista - ", 0) != 0) Fail("a status must start with the caption", entry, lookup.status);
    // A pattern line may be anything; the row operations must still stay inside it.
    const RootSplit split = SplitRoot(entry);
    const std::string rotated = RotateRow(split.root, lookup.pattern);
    if (rotated.size() != (lookup.pattern.empty() ? 0 : static_cast<std::size_t>(RowLength))) {
        Fail("RotateRow must fit a pattern to 36 characters", entry, rotated);
    }
    CheckWindows(entry, rotated);
    (void)OverlayRow(rotated, lookup.pattern);
    (void)OverlayRow(lookup.pattern, FullIntervalRow);
    (void)SetLabel(entry.substr(0, 2), lookup.pattern);
    (void)ClearLabel(entry.substr(0, 2), lookup.pattern);
}

// Every name offered for a row evaluates to exactly that row, and every scale or chord offered as
// fitting sounds, or lies within, what the entry sounds.
std::uint32_t TonesOf(std::string_view row)
{
    std::uint32_t tones = 0;
    for (int cell = 0; cell < CellCount && (cell + 1) * CellWidth <= static_cast<int>(row.size()); ++cell)
        if (row.substr(cell * CellWidth, 2) != "  ") tones |= 1u << cell;
    return tones;
}

void CheckTheory(const ScaleCatalogue& catalogue, std::string_view entry)
{
    static const ScaleCatalogue none;
    const std::string row = EvaluateChordText(catalogue, entry).row;
    for (const std::string& name : ChordNames(row)) {
        const std::string named = EvaluateChordText(none, name).row;
        if (named != row) Fail("a name must evaluate to the row it names", entry, name + " gives " + named);
    }
    const std::uint32_t sounding = TonesOf(row);
    for (const std::string& name : OtherNames(catalogue, entry)) {
        // A scale request among them sounds the same notes, labelled as the catalogue labels them.
        if (SplitEntry(name).scale) {
            if (TonesOf(EvaluateChordText(catalogue, name).row) != sounding)
                Fail("a scale's name must sound the same notes", entry, name);
        } else if (EvaluateChordText(none, name).row != row) {
            Fail("another name must sound the same", entry, name);
        }
    }
    for (const std::string& request : FittingScales(catalogue, entry)) {
        const std::uint32_t scale = TonesOf(EvaluateChordText(catalogue, request).row);
        if ((scale & sounding) != sounding) Fail("a fitting scale must sound every note", entry, request);
    }
    for (const std::string& chord : FittingChords(catalogue, entry)) {
        const std::uint32_t tones = TonesOf(EvaluateChordText(none, chord).row);
        if ((tones & sounding) != tones) Fail("a fitting chord must lie within the entry", entry, chord);
    }
}

// The entry's bytes as a note list, one note a byte, so that the fuzzer reaches lists of any notes
// without having to find the commas first.
std::string AsNoteList(std::string_view entry)
{
    static constexpr std::string_view kNotes[] = {"C",  "c#", "Db", "D",  "eb", "E",  "E#", "Fb", "F",
                                                  "F#", "G",  "gB", "G#", "A",  "Bb", "B",  "B#", "Cb"};
    std::string list;
    for (unsigned char c : entry.substr(0, 12)) {
        if (!list.empty()) list += c & 0x80 ? ", " : ",";
        list += kNotes[c % std::size(kNotes)];
    }
    return list;
}

void CheckNoteList(std::string_view list)
{
    static const ScaleCatalogue none;
    if (list.find(',') == std::string_view::npos) return;
    if (!IsNoteList(list)) Fail("a list of notes must read as a note list", list, "");
    const std::vector<std::string> notes = ListedNotes(list);
    const std::string row = EvaluateChordText(none, list).row;
    if (!IsWellFormedRow(row)) Fail("a note list must give a well-formed row", list, row);
    // The first note is the bass, and every listed note sounds.
    std::uint32_t listed = 0;
    for (const std::string& note : notes) listed |= 1u << NoteIndex(note);
    if (TonesOf(row) != listed) Fail("a note list sounds exactly its notes", list, row);
    if (row.substr(NoteIndex(notes.front()) * CellWidth, 2) != "p1") Fail("the first note is the bass", list, row);
    for (int step : {+1, -1}) {
        const std::string moved = TransposeText(list, step);
        const std::uint32_t expected = TonesOf(RotateRow(step > 0 ? "C#" : "B", row));
        if (!IsNoteList(moved) || TonesOf(EvaluateChordText(none, moved).row) != expected)
            Fail("a moved note list sounds its notes a semitone away", list, moved);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view entry = input.substr(0, newline).substr(0, MaxEntryLength);
    const std::string_view catalogueText =
        newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);

    static const ScaleCatalogue sample = ScaleCatalogue::FromText(SampleCatalogueText);
    static const ScaleCatalogue none;
    const ScaleCatalogue catalogue = ScaleCatalogue::FromText(catalogueText);
    CheckCatalogue(catalogue);

    for (const ScaleCatalogue* c : {&catalogue, &sample, &none}) {
        CheckEvaluation(*c, entry);
    }

    const std::string suffix = SplitRoot(entry).rest;
    for (std::string_view text : {entry, std::string_view(suffix)}) {
        const IntervalRow parsed = ParseChordSuffix(text);
        if (!IsWellFormedRow(parsed)) Fail("ParseChordSuffix must give a well-formed row", text, parsed);
        CheckWindows(text, parsed);
    }

    // Up and Down in an entry field transpose the text, then evaluate it again.
    for (int step : {+1, -1}) {
        const std::string moved = TransposeText(entry, step);
        CheckEvaluation(catalogue, moved);
    }
    if (TransposeText(entry, 0) != entry)
        Fail("a step of 0 must leave the text as it is", entry, TransposeText(entry, 0));

    CheckTheory(catalogue, entry);
    CheckTheory(sample, entry);
    const std::string list = AsNoteList(entry);
    CheckNoteList(list);
    CheckTheory(sample, list);

    CheckLookup(catalogue, entry, entry);
    CheckLookup(catalogue, entry, "sc" + std::string(entry));
    CheckLookup(sample, entry, "sc" + std::string(suffix));
    return 0;
}
