// Which pitches a recording holds: the energy of a pure tone at each MIDI note's frequency, for the
// offline render tests and the recording of the real program.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tonvista::test {

inline double MidiFrequency(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

// The Goertzel filter over samples [begin, end) under a Hann window: the power at one frequency.
inline double ToneEnergy(const std::vector<float>& samples, int rate, double frequency, std::size_t begin,
                         std::size_t end)
{
    const std::size_t n = end - begin;
    const double w = 2.0 * std::numbers::pi * frequency / rate;
    const double coefficient = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(n - 1));
        const double s0 = samples[begin + i] * hann + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / double(n * n);
}

inline double KeyEnergy(const std::vector<float>& samples, int rate, int key, std::size_t begin, std::size_t end)
{
    return ToneEnergy(samples, rate, MidiFrequency(key), begin, end);
}

// Overtones of a piano note that land near other notes: the octave, the twelfth, two octaves, two
// octaves and a third, and two octaves and a fifth above.
inline bool IsOvertoneOf(int key, const std::set<int>& sounding)
{
    for (int above : {12, 19, 24, 28, 31})
        if (sounding.count(key - above)) return true;
    return false;
}

// Empty when exactly the expected notes sound in [begin, end): each is `ratio` times stronger than
// the notes a semitone away from it that should be silent, and every other note from the lowest to
// the highest expected one, overtones aside, is `ratio` times weaker than the weakest expected note.
// Otherwise a description of what is wrong.
inline std::string CheckPitches(const std::vector<float>& samples, int rate, std::size_t begin, std::size_t end,
                                const std::set<int>& expected, double ratio)
{
    std::ostringstream problems;
    if (expected.empty() || end <= begin + 1 || end > samples.size()) return "nothing to check";
    double weakest = 1e300;
    for (int key : expected) {
        const double energy = KeyEnergy(samples, rate, key, begin, end);
        weakest = std::min(weakest, energy);
        for (int neighbour : {key - 1, key + 1}) {
            if (expected.count(neighbour)) continue;
            const double beside = KeyEnergy(samples, rate, neighbour, begin, end);
            if (energy < ratio * beside)
                problems << "note " << key << " (" << energy << ") is not " << ratio << " times note " << neighbour
                         << " (" << beside << "); ";
        }
    }
    for (int key = *expected.begin(); key <= *expected.rbegin(); ++key) {
        if (expected.count(key) || IsOvertoneOf(key, expected)) continue;
        const double energy = KeyEnergy(samples, rate, key, begin, end);
        if (energy * ratio > weakest)
            problems << "note " << key << " sounds (" << energy << " against " << weakest << "); ";
    }
    return problems.str();
}

// The first sample whose magnitude reaches threshold; samples.size() when none does.
inline std::size_t FirstSound(const std::vector<float>& samples, float threshold)
{
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::fabs(samples[i]) >= threshold) return i;
    return samples.size();
}

}  // namespace tonvista::test
