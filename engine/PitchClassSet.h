// A set of pitch classes, or of intervals counted from a root: the twelve notes of the octave as
// twelve bits, and the one wrap of a number of semitones to the pitch class it lands on.
#pragma once

#include <bit>
#include <initializer_list>
#include <string_view>

#include "engine/IntervalRow.h"

namespace tonvista {

// Wrap(14) == 2, Wrap(-1) == 11: a count of semitones from C, of either sign, as its pitch class.
constexpr PitchClass Wrap(int semitones)
{
    const int rest = semitones % CellCount;  // -11..11, with the sign of semitones
    return rest < 0 ? rest + CellCount : rest;
}

// IsBlackKey(1) == IsBlackKey(13) == true: C#, D#, F#, G# and A#, the keys that the note-name row
// leaves blank and a keyboard draws black, in any octave.
constexpr bool IsBlackKey(int semitones)
{
    const PitchClass pc = Wrap(semitones);
    return pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10;
}

class PitchClassSet {
public:
    // PitchClassSet{0, 4, 7} holds C, E and G; PitchClassSet() holds nothing. Members are 0..11.
    constexpr PitchClassSet() = default;
    constexpr PitchClassSet(std::initializer_list<PitchClass> members)
    {
        for (PitchClass pc : members) Add(pc);
    }

    // FromBits(0b10010001) == {0, 4, 7}: bit k for pitch class k; bits above the twelfth are dropped.
    static constexpr PitchClassSet FromBits(unsigned bits) { return PitchClassSet(bits & kAll); }
    // All().Count() == 12.
    static constexpr PitchClassSet All() { return PitchClassSet(kAll); }
    // OfRow("p1|  |  |  |M3|  |  |p5|  |  |  |  |") == {0, 4, 7}: the cells that hold anything but two
    // spaces, whatever their label says; none for the empty row. A row of another length is fitted
    // first, as every row operation fits it.
    static PitchClassSet OfRow(std::string_view row);

    // {0, 4, 7}.Bits() == 0b10010001.
    constexpr unsigned Bits() const { return bits_; }

    // {0, 4, 7}.Contains(4); Add(2) makes it {0, 2, 4, 7}, Remove(4) {0, 7}.
    constexpr bool Contains(PitchClass pc) const { return (bits_ >> pc & 1u) != 0; }
    constexpr void Add(PitchClass pc) { bits_ |= 1u << pc; }
    constexpr void Remove(PitchClass pc) { bits_ &= ~(1u << pc); }

    // {0, 4, 7}.Count() == 3.
    constexpr int Count() const { return std::popcount(bits_); }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    // {0, 4, 7}.Includes({0, 7}): every member of other is one of this set's.
    constexpr bool Includes(PitchClassSet other) const { return (other.bits_ & ~bits_) == 0; }

    // {0, 4, 7}.Rotated(2) == {2, 6, 9}, {0, 4, 7}.Rotated(-4) == {0, 3, 8}: every member moved up by
    // semitones, wrapping past B; a negative count moves them down.
    constexpr PitchClassSet Rotated(int semitones) const
    {
        const int by = Wrap(semitones);
        return PitchClassSet(((bits_ << by) | (bits_ >> (CellCount - by))) & kAll);
    }

    // {0, 4} & {4, 7} == {4}, {0, 4} | {4, 7} == {0, 4, 7}, {0, 4, 7} - {4} == {0, 7}.
    friend constexpr PitchClassSet operator&(PitchClassSet a, PitchClassSet b) { return FromBits(a.bits_ & b.bits_); }
    friend constexpr PitchClassSet operator|(PitchClassSet a, PitchClassSet b) { return FromBits(a.bits_ | b.bits_); }
    friend constexpr PitchClassSet operator-(PitchClassSet a, PitchClassSet b) { return FromBits(a.bits_ & ~b.bits_); }
    friend constexpr bool operator==(PitchClassSet, PitchClassSet) = default;

private:
    static constexpr unsigned kAll = (1u << CellCount) - 1;
    constexpr explicit PitchClassSet(unsigned bits) : bits_(bits) {}

    unsigned bits_ = 0;
};

static_assert(Wrap(-13) == 11 && Wrap(24) == 0 && PitchClassSet{11}.Rotated(1) == PitchClassSet{0});

}  // namespace tonvista
