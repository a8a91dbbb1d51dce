// The engine's working form of an interval row: 36 characters in place, so that evaluating an entry
// allocates nothing but its result.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/IntervalRow.h"

namespace tonvista::detail {

// Home cells of the twelve interval labels, named as the labels are.
enum Interval { p1, m2, M2, m3, M3, p4, tt, p5, m6, M6, m7, M7 };

class Row {
public:
    // Row(RootOnlyRow) holds "p1|  |..."; Row() is the empty text, the absence of a row.
    Row() = default;
    explicit Row(std::string_view text);

    bool IsEmpty() const { return empty_; }
    std::string_view View() const { return empty_ ? std::string_view() : std::string_view(chars_.data(), RowLength); }
    std::string ToString() const { return std::string(View()); }
    bool operator==(std::string_view text) const { return View() == text; }

    // Cell k's two label characters.
    std::string_view Cell(int k) const { return View().substr(k * CellWidth, 2); }
    void SetCell(int k, std::string_view label);
    void Set(Interval label) { SetCell(label, FullIntervalRow.substr(label * CellWidth, 2)); }
    void Clear(Interval label) { SetCell(label, "  "); }

    // The row turned right by `cells`, so that its cell 0 lands on cell `cells`.
    Row Rotated(int cells) const;
    // Every non-space character of upper replaces this row's character at the same position.
    void Overlay(const Row& upper);
    // Every sounding cell takes reference's label: relabelling against another root.
    void Relabel(const Row& reference);

private:
    std::array<char, RowLength> chars_{};
    bool empty_ = true;
};

}  // namespace tonvista::detail

namespace tonvista::detail {

// ParseChordSuffix without the allocation of its result.
Row ParseSuffix(std::string_view suffix);

}  // namespace tonvista::detail
