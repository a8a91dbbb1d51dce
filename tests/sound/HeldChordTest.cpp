/*
 * Feeds MIDI messages one by one to a HeldChord and compares two note lists after each: the keys
 * still sounding, and the chord they made. A release shortens only the first list; the next key
 * pressed rebuilds the second from what sounds then. So with 60 and 64 down, releasing 60 and
 * pressing 67 gives the chord 64, 67.
 */
#include "sound/HeldChord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tonvista {
namespace {

struct Step {
    std::vector<unsigned char> message;
    // Both lists are compared element by element, so the notes must stand in ascending order.
    std::vector<int> sounding;
    std::vector<int> chord;
};

struct ChordCase {
    const char* name;
    std::vector<Step> steps;
};

// The low four bits of a status byte carry the channel: On + 3 is 0x93, a note on for the fourth
// channel.
constexpr unsigned char On = 0x90, Off = 0x80, Control = 0xB0;

TEST(HeldChord, HeldAndSustainedKeysMakeOneChord)
{
    // clang-format off
    const ChordCase cases[] = {
        {"keys down, then up: the chord stays",
         {{{On, 60, 90}, {60}, {60}},
          {{On, 64, 90}, {60, 64}, {60, 64}},
          {{On + 3, 67, 90}, {60, 64, 67}, {60, 64, 67}},  // any channel
          {{Off, 60, 0}, {64, 67}, {60, 64, 67}},
          {{On, 64, 0}, {67}, {60, 64, 67}},                // a note on at velocity 0 is a release
          {{Off, 67, 0}, {}, {60, 64, 67}}}},
        {"after silence the next note starts anew",
         {{{On, 60, 90}, {60}, {60}},
          {{Off, 60, 0}, {}, {60}},
          {{On, 62, 90}, {62}, {62}}}},
        {"a key down while others sound joins them",
         {{{On, 60, 90}, {60}, {60}},
          {{On, 64, 90}, {60, 64}, {60, 64}},
          {{Off, 60, 0}, {64}, {60, 64}},
          {{On, 67, 90}, {64, 67}, {64, 67}}}},
        {"the pedal holds released keys until it is lifted",
         {{{Control, 64, 127}, {}, {}},
          {{On, 60, 90}, {60}, {60}},
          {{Off, 60, 0}, {60}, {60}},
          {{On, 64, 90}, {60, 64}, {60, 64}},
          {{Off, 64, 0}, {60, 64}, {60, 64}},
          {{Control, 64, 0}, {}, {60, 64}},
          {{On, 67, 90}, {67}, {67}}}},
        {"other controllers and short messages change nothing",
         {{{On, 60, 90}, {60}, {60}},
          {{Control, 1, 127}, {60}, {60}},
          {{Off, 60}, {60}, {60}},
          {{Off, 60, 0}, {}, {60}}}},
    };
    // clang-format on
    for (const ChordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh object, so no key or pedal carries over; its steps share it and
        // depend on their order.
        HeldChord chord;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // The index counts from 0; a mismatch doesn't stop the loop, so later failures may
            // follow from the first.
            SCOPED_TRACE(i);
            const Step& step = c.steps[i];
            chord.Read(step.message.data(), step.message.size());
            EXPECT_EQ(chord.Sounding(), step.sounding);
            EXPECT_EQ(chord.Chord(), step.chord);
        }
    }
}

}  // namespace
}  // namespace tonvista
