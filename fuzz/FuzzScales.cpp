// libFuzzer target: random catalogue texts, read as a catalogue and asked for the scales that fit a
// few chords, as F4 and Shift+F4 ask. On a text small enough for it, the answer is held against the
// plain walk over the lines with one search per key; on any text the reading and the asking must stay
// linear in its size, so that a catalogue of long runs of "sc" or of keys of many lengths finishes
// well within the fuzzer's timeout.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PitchClassSet.h"
#include "engine/ScaleCatalogue.h"
#include "engine/Theory.h"
#include "engine/detail/ScaleIndex.h"

namespace {

using namespace tonvista;

// The plain walk searches the whole text once per key: only small texts are held against it.
constexpr std::size_t MaxPlainBytes = 1 << 13;

struct Ask {
    std::string_view entry;
    std::string_view root;
    PitchClassSet wanted;  // from the root
};

// clang-format off
constexpr Ask kAsks[] = {
    {"C", "C", PitchClassSet{0, 4, 7}},
    {"Dm7", "D", PitchClassSet{0, 3, 7, 10}},
    {"C,G", "C", PitchClassSet{0, 7}},
    {"Bb7", "Bb", PitchClassSet{0, 4, 7, 10}},
};
// clang-format on

[[noreturn]] void Fail(std::string_view entry, const std::vector<std::string>& got,
                       const std::vector<std::string>& plain)
{
    std::fprintf(stderr, "FittingScales(\"%.*s\") gave %zu scales, the plain walk %zu\n",
                 static_cast<int>(entry.size()), entry.data(), got.size(), plain.size());
    for (std::size_t i = 0; i < got.size() || i < plain.size(); ++i)
        std::fprintf(stderr, "  %zu: \"%s\" / \"%s\"\n", i, i < got.size() ? got[i].c_str() : "-",
                     i < plain.size() ? plain[i].c_str() : "-");
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ScaleCatalogue catalogue = ScaleCatalogue::FromText(text);
    for (const Ask& ask : kAsks) {
        const std::vector<std::string> got = FittingScales(catalogue, ask.entry);
        if (size > MaxPlainBytes) continue;
        const std::vector<std::string> plain =
            detail::ScaleRequestsPlain(catalogue.Lines(), catalogue.LoweredText(), ask.wanted, ask.root);
        if (got != plain) Fail(ask.entry, got, plain);
    }
    return 0;
}
