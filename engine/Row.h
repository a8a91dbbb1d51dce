// The engine's working form of an interval row: 36 characters in place, so that evaluating an entry
// allocates nothing but its result. Everything is inline: a row's operations are a handful of
// loads and stores each.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/IntervalRow.h"
#include "engine/PitchClassSet.h"
#include "engine/detail/SelectBySpaces.h"

namespace tonvista::detail {

// Home cells of the twelve interval labels, named as the labels are.
enum Interval { p1, m2, M2, m3, M3, p4, tt, p5, m6, M6, m7, M7 };

class Row {
public:
    // Row(RootOnlyRow) holds "p1|  |..."; Row() is the empty text, the absence of a row.
    Row() = default;
    // A catalogue line of another length is cut after twelve cells, or completed with empty cells.
    explicit Row(std::string_view text) : empty_(text.empty())
    {
        if (empty_) return;
        if (text.size() == RowLength) {  // every well-formed row: one fixed-size copy
            std::memcpy(chars_.data(), text.data(), RowLength);
            return;
        }
        const std::size_t kept = std::min<std::size_t>(text.size(), RowLength);
        std::memcpy(chars_.data(), text.data(), kept);
        std::memcpy(chars_.data() + kept, BlankRow.data() + kept, RowLength - kept);
    }

    // The labels of a set of intervals above the root, each in its home cell.
    static Row OfIntervals(PitchClassSet intervals)
    {
        Row row(BlankRow);
        for (unsigned bits = intervals.Bits(); bits != 0; bits &= bits - 1) {
            const int at = std::countr_zero(bits) * CellWidth;
            row.chars_[at] = FullIntervalRow[at];
            row.chars_[at + 1] = FullIntervalRow[at + 1];
        }
        return row;
    }

    bool IsEmpty() const { return empty_; }

    // The cells that sound: every cell whose label is not two spaces, whatever it says, since
    // catalogue rows and the mode guide carry labels of their own. None in the empty row.
    PitchClassSet SoundingCells() const
    {
        PitchClassSet cells;
        for (int k = 0; k < CellCount && !empty_; ++k)
            if (chars_[k * CellWidth] != ' ' || chars_[k * CellWidth + 1] != ' ') cells.Add(k);
        return cells;
    }
    std::string_view View() const { return empty_ ? std::string_view() : std::string_view(chars_.data(), RowLength); }
    std::string ToString() const { return std::string(View()); }
    bool operator==(std::string_view text) const { return View() == text; }

    // Cell k's two label characters become label's.
    void SetCell(int k, std::string_view label)
    {
        if (empty_) return;
        chars_[k * CellWidth] = label[0];
        chars_[k * CellWidth + 1] = label[1];
    }

    // The row turned right by `cells` (0..11), so that its cell 0 lands on cell `cells`.
    Row Rotated(int cells) const
    {
        if (empty_ || cells == 0) return *this;
        // The row written twice holds every rotation as one stretch of 36 characters.
        std::array<char, 2 * RowLength> twice;
        std::memcpy(twice.data(), chars_.data(), RowLength);
        std::memcpy(twice.data() + RowLength, chars_.data(), RowLength);
        Row out;
        out.empty_ = false;
        std::memcpy(out.chars_.data(), twice.data() + RowLength - cells * CellWidth, RowLength);
        return out;
    }

    // Every non-space character of upper replaces this row's character at the same position.
    void Overlay(const Row& upper)
    {
        if (empty_ || upper.empty_) return;
        SelectBySpaces(chars_, upper.chars_, chars_, upper.chars_);
    }

    // Every sounding cell takes reference's label: relabelling against another root.
    void Relabel(const Row& reference)
    {
        if (empty_ || reference.empty_) return;
        SelectBySpaces(chars_, chars_, chars_, reference.chars_);
    }

private:
    using Chars = std::array<char, RowLength>;

    Chars chars_{};
    bool empty_ = true;
};

// ParseChordSuffix of a quality alone, with nothing after a "/", without allocating its result.
Row ParseSuffix(std::string_view quality);

}  // namespace tonvista::detail
