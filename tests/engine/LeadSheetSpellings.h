// Which texts hold a spelling that lead sheets write and that the parser once read letter by letter:
// those read differently now. The test's own account of them, apart from the parser's code, so that
// the reference rows recorded before can tell the readings that had to stay from those that changed.
#pragma once

#include <string_view>

#include "engine/Entry.h"

namespace tonvista::testing {

// Spellings that stand anywhere in an entry.
// clang-format off
inline constexpr std::string_view kLeadSheetMarks[] = {
    "maj7", "Maj7", "MAJ7", "ma7", "Ma7", "j7", "maj9", "maj13", "M9", "M13", "^", "\u0394",
    "\u00B0", "\u00F8", "aug7", "7aug", "6/9",
};
// clang-format on

// UsesLeadSheetSpelling("Cmaj7") and ("C+"), but not ("Cm7"), ("C7+5") or ("Con E").
inline bool UsesLeadSheetSpelling(std::string_view entry)
{
    for (char c : entry)
        if (static_cast<unsigned char>(c) >= 0x80) return true;  // Unicode signs and full-width forms
    for (std::string_view mark : kLeadSheetMarks)
        if (entry.find(mark) != std::string_view::npos) return true;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char next = i + 1 < entry.size() ? entry[i + 1] : '\0';
        const char third = i + 3 < entry.size() ? entry[i + 3] : '\0';
        if (entry[i] == '+' && next != '5' && next != '9' && next != '1') return true;
        if (entry[i] == 'o' && next != 'n' && next != 'm' && next != 'M') return true;
        if (entry.substr(i, 3) == "sus" && third != '4') return true;
    }
    // Spellings that only start a quality: "min", "mi" and the power chord's lone "5".
    const Entry parts = SplitEntry(entry);
    for (const std::string_view quality : {parts.quality, SplitChord(parts.lower).quality}) {
        if (quality.starts_with("mi") && !quality.starts_with("mit")) return true;
        if (quality == "5") return true;
    }
    return false;
}

}  // namespace tonvista::testing
