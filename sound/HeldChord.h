// The chord a MIDI keyboard plays: the keys held down, and those the sustain pedal holds after their
// release, as one chord that grows while anything sounds and starts anew at the first note after
// silence.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tonvista {

class HeldChord {
public:
    // Reads one MIDI message, on any channel: note on and off, and the sustain pedal (controller
    // 64, down from 64). True when the chord changed: a note went down.
    bool Read(const unsigned char* bytes, std::size_t size)
    {
        if (size < 3) return false;
        const int kind = bytes[0] & 0xF0;
        const int key = bytes[1] & 0x7F;
        const int value = bytes[2] & 0x7F;
        if (kind == 0x90 && value > 0) return NoteOn(key);
        if (kind == 0x80 || kind == 0x90)
            NoteOff(key);
        else if (kind == 0xB0 && key == SustainPedal)
            Pedal(value >= 64);
        return false;
    }

    // A key that goes down joins what sounds; the chord is then everything that sounds.
    bool NoteOn(int key)
    {
        Add(held_, key);
        chord_ = Sounding();
        return true;
    }
    // A released key sounds on while the pedal is down. The chord stays as it was.
    void NoteOff(int key)
    {
        Remove(held_, key);
        if (pedal_)
            Add(sustained_, key);
        else
            Remove(sustained_, key);
    }
    void Pedal(bool down)
    {
        pedal_ = down;
        if (!down) sustained_.clear();
    }

    // Every key that sounds, held or sustained, upward.
    std::vector<int> Sounding() const
    {
        std::vector<int> keys = held_;
        for (const int key : sustained_) Add(keys, key);
        return keys;
    }
    // What sounded at the last note that went down.
    const std::vector<int>& Chord() const { return chord_; }

private:
    static constexpr int SustainPedal = 64;

    static void Add(std::vector<int>& keys, int key)
    {
        const auto at = std::lower_bound(keys.begin(), keys.end(), key);
        if (at == keys.end() || *at != key) keys.insert(at, key);
    }
    static void Remove(std::vector<int>& keys, int key)
    {
        keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    }

    std::vector<int> held_;
    std::vector<int> sustained_;
    std::vector<int> chord_;
    bool pedal_ = false;
};

}  // namespace tonvista
