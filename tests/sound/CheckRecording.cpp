// Checks a recording of the real program (48 kHz mono float, as parec writes it): it must hold
// sound, and a second's stretch of the chord after its start must hold exactly the given MIDI notes.
// Usage: check_recording FILE NOTE...     exit status 0 when it does, 1 with the reason otherwise.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/sound/Spectrum.h"

int main(int argc, char* argv[])
{
    constexpr int Rate = 48000;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FILE NOTE...\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));

    std::set<int> expected;
    for (int i = 2; i < argc; ++i) expected.insert(std::atoi(argv[i]));

    const std::size_t start = tonvista::test::FirstSound(samples, 1e-3f);
    if (start == samples.size()) {
        std::fprintf(stderr, "the recording of %zu samples is silent\n", samples.size());
        return 1;
    }
    const std::size_t begin = start + Rate * 150 / 1000, end = start + Rate * 1150 / 1000;
    if (end > samples.size()) {
        std::fprintf(stderr, "the sound starts %.2f s into a recording of %.2f s: too late to check\n",
                     double(start) / Rate, double(samples.size()) / Rate);
        return 1;
    }
    const std::string problems = tonvista::test::CheckPitches(samples, Rate, begin, end, expected, 10.0);
    if (!problems.empty()) {
        std::fprintf(stderr, "%s\n", problems.c_str());
        return 1;
    }
    std::printf("sound from %.3f s holds exactly the expected notes\n", double(start) / Rate);
    return 0;
}
