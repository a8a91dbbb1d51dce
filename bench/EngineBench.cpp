// Speed of the engine on what a keystroke costs, and of the catalogue on files far larger than
// anyone writes by hand.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <iconv.h>
#include <malloc.h>

#include "engine/Evaluation.h"
#include "engine/ScaleCatalogue.h"
#include "engine/Theory.h"

namespace tonvista {
namespace {

constexpr std::size_t MiB = 1 << 20;

const ScaleCatalogue& Shipped()
{
    static const ScaleCatalogue catalogue = LoadScaleCatalogue(TONVISTA_SHIPPED_CATALOGUE);
    return catalogue;
}

// What players type: triads, sevenths, tensions, slash chords, upper structures and scales.
// clang-format off
constexpr std::string_view kEntries[] = {
    "C",           "Dm7",          "G7",             "CM7",
    "F#m7b5",      "Bbdim7",       "Eaug",           "C7sus4",
    "Am6",         "C69",          "Fadd9",          "Bb13",
    "E7+5",        "Ab(9,#11)",    "G7(b9,b13)",     "D7(#9)",
    "CmM7(b5,#9,b13)omit1",        "Ebmaj7",         "A7omit3",
    "D/F#",        "C on E",       "G/B",            "Dm7/G",
    "Abm/G7",      "E/Bb7",        "D/F#m",          "F#/C7",
    "DscDorian",   "EscDorian/Bb", "Esc",            "GscMixolydian",
    "AbscAltered", "CscLydianDominant",              "BbscBebopDominant",
    "FscHirajoshi", "EscRyukyu",   "Dsc/F",
};
// clang-format on

void BM_EvaluateChordText(benchmark::State& state)
{
    const ScaleCatalogue& catalogue = Shipped();
    for (auto _ : state) {
        for (std::string_view entry : kEntries) benchmark::DoNotOptimize(EvaluateChordText(catalogue, entry));
    }
    const auto entries = static_cast<double>(state.iterations() * std::size(kEntries));
    state.SetItemsProcessed(static_cast<std::int64_t>(entries));
    state.counters["time_per_entry"] =
        benchmark::Counter(entries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EvaluateChordText);

// Unique entries of the usual shape, each key as long as any other, so that none is the start of
// another, until the text reaches the size asked for.
std::string GeneratedCatalogue(std::size_t bytes, std::string* lastKey = nullptr)
{
    // clang-format off
    static constexpr std::string_view kRows[] = {
        "p1|  |M2|  |M3|p4|  |p5|  |M6|  |M7|", "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |",
        "p1|m2|  |m3|  |p4|  |p5|m6|  |m7|  |", "p1|  |M2|  |M3|  |tt|p5|  |M6|  |M7|",
        "p1|  |M2|  |M3|p4|  |p5|  |M6|m7|  |", "p1|  |M2|m3|  |p4|  |p5|m6|  |m7|  |",
        "p1|m2|  |m3|  |p4|tt|  |m6|  |m7|  |",
    };
    // clang-format on
    std::string text = ">generated for the benchmark\n";
    text.reserve(bytes + 128);
    char key[32];
    for (int i = 0; text.size() < bytes; ++i) {
        std::snprintf(key, sizeof key, "scGenerated%07d", i);
        text.append(key).append("  generated mode ").append(std::to_string(i % 7 + 1)).append("\n");
        text.append(kRows[i % 7]).append("\n");
        if (lastKey) *lastKey = key;
    }
    return text;
}

struct Generated {
    ScaleCatalogue catalogue;
    std::string lastKey;
};

const Generated& GeneratedOf(std::size_t bytes)
{
    static std::map<std::size_t, Generated> cache;
    auto found = cache.find(bytes);
    if (found == cache.end()) {
        Generated generated;
        generated.catalogue = ScaleCatalogue::FromText(GeneratedCatalogue(bytes, &generated.lastKey));
        found = cache.emplace(bytes, std::move(generated)).first;
    }
    return found->second;
}

enum class Key { Last, Missing };

void Lookup(benchmark::State& state, const ScaleCatalogue& catalogue, const std::string& key)
{
    for (auto _ : state) benchmark::DoNotOptimize(LookupScale(catalogue, key));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * catalogue.LoweredText().size()));
    state.counters["catalogue_MiB"] = static_cast<double>(catalogue.LoweredText().size()) / MiB;
}

void BM_LookupScale_Shipped(benchmark::State& state, Key which)
{
    Lookup(state, Shipped(), which == Key::Last ? "scRyukyu" : "scNoSuchMode");
}
BENCHMARK_CAPTURE(BM_LookupScale_Shipped, last, Key::Last);
BENCHMARK_CAPTURE(BM_LookupScale_Shipped, missing, Key::Missing);

void BM_LookupScale_Generated(benchmark::State& state, std::size_t bytes, Key which)
{
    const Generated& generated = GeneratedOf(bytes);
    // A missing key that begins like every generated one walks all their starts: the worst case.
    Lookup(state, generated.catalogue, which == Key::Last ? generated.lastKey : "scGeneratedNoSuchMode");
}
BENCHMARK_CAPTURE(BM_LookupScale_Generated, 1MiB_last, 1 * MiB, Key::Last)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LookupScale_Generated, 1MiB_missing, 1 * MiB, Key::Missing)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LookupScale_Generated, 16MiB_last, 16 * MiB, Key::Last)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LookupScale_Generated, 16MiB_missing, 16 * MiB, Key::Missing)->Unit(benchmark::kMicrosecond);

// The names of what sounds, for a typical seventh chord, a tension chord, an upper structure and a
// scale's seven notes: built from the notes on every call.
void BM_ChordNames(benchmark::State& state, std::string_view entry)
{
    const std::string row = EvaluateChordText(Shipped(), entry).row;
    benchmark::DoNotOptimize(ChordNames(row));
    for (auto _ : state) benchmark::DoNotOptimize(ChordNames(row));
    state.counters["names"] = static_cast<double>(ChordNames(row).size());
}
BENCHMARK_CAPTURE(BM_ChordNames, seventh, "Dm7")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChordNames, tensions, "G7(b9,b13)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChordNames, upper_structure, "Abm/G7")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChordNames, seven_notes, "C,D,E,F,G,A,B")->Unit(benchmark::kMicrosecond);

// Every set of two or more notes over a C bass, one after another: the time per row is the time of
// one iteration divided by the 2,047 rows.
void BM_ChordNames_EverySet(benchmark::State& state)
{
    std::vector<std::string> rows;
    for (unsigned set = 3; set < (1u << CellCount); set += 2) {
        std::string list = "C";
        for (int k = 1; k < CellCount; ++k)
            if (set >> k & 1) list += "," + NoteName(k);
        rows.push_back(EvaluateChordText(Shipped(), list).row);
    }
    std::size_t names = 0;
    for (auto _ : state)
        for (const std::string& row : rows) names += ChordNames(row).size();
    benchmark::DoNotOptimize(names);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows.size()));
    state.counters["per_row"] =
        benchmark::Counter(static_cast<double>(state.iterations() * rows.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_ChordNames_EverySet)->Unit(benchmark::kMillisecond);

// What F2 asks for: the evaluation, the names, and their spelling as the entry spells its notes.
void BM_OtherNames(benchmark::State& state, std::string_view entry)
{
    for (auto _ : state) benchmark::DoNotOptimize(OtherNames(Shipped(), entry));
}
BENCHMARK_CAPTURE(BM_OtherNames, note_list, "E,G#,B,D,F")->Unit(benchmark::kMicrosecond);

void FittingScalesOf(benchmark::State& state, const ScaleCatalogue& catalogue, std::string_view entry)
{
    for (auto _ : state) benchmark::DoNotOptimize(FittingScales(catalogue, entry));
    state.counters["catalogue_MiB"] = static_cast<double>(catalogue.LoweredText().size()) / MiB;
    state.counters["scales"] = static_cast<double>(FittingScales(catalogue, entry).size());
}

void BM_FittingScales_Shipped(benchmark::State& state, std::string_view entry)
{
    FittingScalesOf(state, Shipped(), entry);
}
BENCHMARK_CAPTURE(BM_FittingScales_Shipped, seventh, "Dm7")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FittingScales_Shipped, fifth_only, "C,G")->Unit(benchmark::kMicrosecond);  // fits 43

// Every generated key is looked for earlier in the file: three in seven of them fit a minor seventh.
void BM_FittingScales_Generated(benchmark::State& state, std::size_t bytes)
{
    FittingScalesOf(state, GeneratedOf(bytes).catalogue, "Dm7");
}
BENCHMARK_CAPTURE(BM_FittingScales_Generated, 16MiB, 16 * MiB)->Unit(benchmark::kMillisecond);

// One F4 press as the window makes it: the scales that fit, the place of the one the other field
// shows, and the next one written out; nothing else is written.
void BM_FittingScalePress_Generated(benchmark::State& state, std::size_t bytes)
{
    const ScaleCatalogue& catalogue = GeneratedOf(bytes).catalogue;
    const std::string shown = FittingScalesListed(catalogue, "Dm7").Request(0);
    std::size_t fitting = 0;
    for (auto _ : state) {
        const FittingScaleList list = FittingScalesListed(catalogue, "Dm7");
        const std::ptrdiff_t at = list.Find(shown);
        benchmark::DoNotOptimize(list.Request(static_cast<std::size_t>(at + 1) % list.Count()));
        fitting = list.Count();
    }
    state.counters["scales"] = static_cast<double>(fitting);
}
BENCHMARK_CAPTURE(BM_FittingScalePress_Generated, 16MiB, 16 * MiB)->Unit(benchmark::kMillisecond);

// A catalogue built to make fitting scales slow: one line of nothing but "sc", as many as fill the
// size asked for, then a thousand scales whose keys have a thousand different lengths. With runs, the
// keys themselves are runs of "sc" with an ending of their own, so that they begin one another.
std::string CraftedCatalogue(std::size_t bytes, bool runs)
{
    std::string scales;
    for (int i = 0; i < 1000; ++i) {
        std::string key = "sc";
        if (runs) {
            for (int k = 0; k < i / 2; ++k) key += "sc";
            key += 'm' + std::to_string(i);
        } else {
            key += 'm' + std::to_string(1000 + i);
            key.append(static_cast<std::size_t>(i), static_cast<char>('a' + i % 26));
        }
        scales.append(key).append(" crafted\n").append("p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\n");
    }
    std::string text;
    text.reserve(bytes);
    const std::size_t pairs = (bytes - std::min(bytes, scales.size() + 1)) / 2;
    for (std::size_t i = 0; i < pairs; ++i) text += "sc";
    text.append("\n").append(scales);
    return text;
}

const ScaleCatalogue& CraftedOf(std::size_t bytes, bool runs)
{
    static std::map<std::pair<std::size_t, bool>, ScaleCatalogue> cache;
    auto found = cache.find({bytes, runs});
    if (found == cache.end())
        found = cache.emplace(std::pair(bytes, runs), ScaleCatalogue::FromText(CraftedCatalogue(bytes, runs))).first;
    return found->second;
}

void BM_FittingScales_Crafted(benchmark::State& state, std::size_t bytes, bool runs)
{
    FittingScalesOf(state, CraftedOf(bytes, runs), "Dm7");
}
BENCHMARK_CAPTURE(BM_FittingScales_Crafted, 3MB, 3'000'000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FittingScales_Crafted, 8_5MB, 8'500'000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FittingScales_Crafted, 32MB, 32'500'000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FittingScales_Crafted, 64MB, 64 * MiB, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FittingScales_Crafted, 64MB_runs, 64 * MiB, true)->Unit(benchmark::kMillisecond);

void BM_FittingChords_Shipped(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(FittingChords(Shipped(), "DscDorian"));
}
BENCHMARK(BM_FittingChords_Shipped)->Unit(benchmark::kMicrosecond);

std::string ToShiftJis(const std::string& utf8)
{
    iconv_t cd = iconv_open("CP932", "UTF-8");
    std::string out(utf8.size() * 2, '\0');
    char* in = const_cast<char*>(utf8.data());
    char* outPtr = out.data();
    std::size_t inLeft = utf8.size(), outLeft = out.size();
    iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

// A 16 MiB file, written once per run; the Shift-JIS one carries Japanese in every name line
// so that the whole file goes through the converter.
struct TempFiles : std::map<bool, std::filesystem::path> {
    ~TempFiles()
    {
        std::error_code ignored;
        for (const auto& [shiftJis, file] : *this) std::filesystem::remove(file, ignored);
    }
};

const std::filesystem::path& FileOf(bool shiftJis)
{
    static TempFiles files;
    auto found = files.find(shiftJis);
    if (found == files.end()) {
        std::string text = GeneratedCatalogue(16 * MiB);
        if (shiftJis) {
            std::string japanese;
            for (std::size_t at = 0, next; at < text.size(); at = next + 1) {
                next = text.find('\n', at);
                japanese.append(text, at, next - at);
                if (text.compare(at, 2, "sc") == 0) japanese.append(" 旋法");
                japanese += '\n';
            }
            text = ToShiftJis(japanese);
        }
        const auto file =
            std::filesystem::temp_directory_path() / (shiftJis ? "tonvista-bench-sjis.txt" : "tonvista-bench-utf8.txt");
        std::ofstream(file, std::ios::binary) << text;
        found = files.emplace(shiftJis, file).first;
    }
    return found->second;
}

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;  // small blocks plus the large ones mapped on their own
}

void BM_LoadScaleCatalogue(benchmark::State& state, bool shiftJis)
{
    const std::filesystem::path& file = FileOf(shiftJis);
    const auto fileBytes = static_cast<double>(std::filesystem::file_size(file));

    const std::size_t before = HeapInUse();
    double held;
    {
        const ScaleCatalogue catalogue = LoadScaleCatalogue(file);
        held = static_cast<double>(HeapInUse() - before);
    }
    for (auto _ : state) benchmark::DoNotOptimize(LoadScaleCatalogue(file));

    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
    state.counters["file_MiB"] = fileBytes / MiB;
    state.counters["held_MiB"] = held / MiB;
    state.counters["held_per_file_byte"] = held / fileBytes;
}
// Reading a crafted catalogue's text, and what it holds once read.
void BM_CatalogueFromText_Crafted(benchmark::State& state, std::size_t bytes, bool runs)
{
    const std::string text = CraftedCatalogue(bytes, runs);
    const std::size_t before = HeapInUse();
    double held;
    {
        const ScaleCatalogue catalogue = ScaleCatalogue::FromText(text);
        held = static_cast<double>(HeapInUse() - before);
    }
    for (auto _ : state) benchmark::DoNotOptimize(ScaleCatalogue::FromText(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["file_MiB"] = static_cast<double>(text.size()) / MiB;
    state.counters["held_MiB"] = held / MiB;
    state.counters["held_per_file_byte"] = held / static_cast<double>(text.size());
}
BENCHMARK_CAPTURE(BM_CatalogueFromText_Crafted, 3MB, 3'000'000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CatalogueFromText_Crafted, 8_5MB, 8'500'000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CatalogueFromText_Crafted, 32MB, 32'500'000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CatalogueFromText_Crafted, 64MB, 64 * MiB, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CatalogueFromText_Crafted, 64MB_runs, 64 * MiB, true)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_LoadScaleCatalogue, 16MiB_utf8, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadScaleCatalogue, 16MiB_shift_jis, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tonvista
