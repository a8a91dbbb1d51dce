// The real synthesizer and sample set, rendered into a buffer without any sound device: the notes
// of a chord and of a run must be exactly those the bar shows, and a run's notes come where its pace
// puts them.
#include "sound/Synthesizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sound/Phrase.h"
#include "sound/Pitches.h"
#include "sound/SampleSet.h"
#include "tests/sound/Spectrum.h"

namespace tonvista {
namespace {

constexpr int Rate = Synthesizer::SampleRate;
constexpr std::size_t Ms(int ms) { return std::size_t(ms) * Rate / 1000; }

class Rendered : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(synth_->LoadSampleSet(DefaultSampleSet, error)) << error;
    }

    // Plays the phrase and renders it in the output's block size, both channels mixed.
    std::vector<float> Render(const Phrase& phrase, int ms)
    {
        synth_->Play(phrase);
        constexpr int Block = 64;
        std::vector<float> mono;
        float left[Block], right[Block];
        while (mono.size() < Ms(ms)) {
            synth_->Render(Block, left, right);
            for (int i = 0; i < Block; ++i) mono.push_back(0.5f * (left[i] + right[i]));
        }
        return mono;
    }

    std::unique_ptr<Synthesizer> synth_{TonvistaCreateSynthesizer()};
};

std::set<int> AllNotes(const RowNotes& notes)
{
    std::set<int> all(notes.cells.begin(), notes.cells.end());
    if (notes.bass >= 0) all.insert(notes.bass);
    return all;
}

struct ChordCase {
    const char* entry;
    const char* row;
    int steps;
    int length;
};

// clang-format off
constexpr ChordCase kChordCases[] = {
    // entry         row                                      steps length
    {"C",           "p1|  |  |  |M3|  |  |p5|  |  |  |  |",    0, 12},
    {"D/F# from A3", "  |  |m6|  |  |  |p1|  |  |m3|  |  |",   3, 14},
    {"Abm/G7",      "  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|",    0, 12},
    {"Dm7, 20 cells", "m7|  |p1|  |  |m3|  |  |  |p5|  |  |",  7, 20},
};
// clang-format on

TEST_F(Rendered, ChordSoundsExactlyTheNotesOfTheBar)
{
    for (const ChordCase& c : kChordCases) {
        SCOPED_TRACE(c.entry);
        const RowNotes notes = SoundingNotes(c.row, c.steps, c.length);
        const std::vector<float> sound = Render(ChordPhrase(notes), ChordLengthMs);
        EXPECT_EQ(test::CheckPitches(sound, Rate, Ms(150), Ms(1150), AllNotes(notes), 10.0), "");
    }
}

TEST_F(Rendered, AnotherChordReplacesTheOneThatSounds)
{
    const RowNotes c = SoundingNotes("p1|  |  |  |M3|  |  |p5|  |  |  |  |", 0, 12);
    const RowNotes fSharp = SoundingNotes("  |p5|  |  |  |  |p1|  |  |  |M3|  |", 0, 12);
    Render(ChordPhrase(c), 400);
    const std::vector<float> sound = Render(ChordPhrase(fSharp), ChordLengthMs);
    EXPECT_EQ(test::CheckPitches(sound, Rate, Ms(300), Ms(1200), AllNotes(fSharp), 10.0), "");
}

TEST_F(Rendered, RunPlaysEachNoteInTurnAtItsPace)
{
    struct RunCase {
        const char* entry;
        const char* row;
        bool withBass;
    };
    // clang-format off
    constexpr RunCase cases[] = {
        {"G7",        "  |  |p5|  |  |m7|  |p1|  |  |  |M3|", true},
        {"DscDorian", "m7|  |p1|  |M2|m3|  |p4|  |p5|  |M6|", false},
    };
    // clang-format on
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.entry);
        const RowNotes notes = SoundingNotes(c.row, 0, 12);
        std::vector<int> upward = notes.cells;
        if (c.withBass) upward.insert(upward.begin(), notes.bass);
        const Phrase run = RunPhrase(notes, c.withBass);
        const std::vector<float> sound = Render(run, PhraseLengthMs(run) + 200);
        ASSERT_GE(RunStepMs, 110);
        for (std::size_t i = 0; i < upward.size(); ++i) {
            SCOPED_TRACE("note " + std::to_string(upward[i]));
            const int key = upward[i];
            const std::size_t start = Ms(int(i) * RunStepMs);
            // While it sounds alone, the note is the only pitch there.
            EXPECT_EQ(test::CheckPitches(sound, Rate, start + Ms(30), start + Ms(RunStepMs), {key}, 10.0), "");
            // It starts where the pace puts it: silent just before, loud just after.
            if (i > 0) {
                const double before = test::KeyEnergy(sound, Rate, key, start - Ms(110), start - Ms(10));
                const double after = test::KeyEnergy(sound, Rate, key, start + Ms(10), start + Ms(110));
                EXPECT_GT(after, 10.0 * before);
            }
        }
    }
}

TEST(SynthesizerSampleSet, MissingOrWrongFileIsRefused)
{
    const std::unique_ptr<Synthesizer> synth(TonvistaCreateSynthesizer());
    std::string error;
    EXPECT_FALSE(synth->LoadSampleSet("/nonexistent/piano.sf2", error));
    EXPECT_NE(error.find("piano.sf2"), std::string::npos);
    EXPECT_FALSE(synth->LoadSampleSet(TONVISTA_SHIPPED_CATALOGUE, error));
    EXPECT_FALSE(synth->HasSampleSet());
}

}  // namespace
}  // namespace tonvista
