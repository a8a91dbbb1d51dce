#include "engine/PlayedNotes.h"

#include <algorithm>

#include "engine/ChordNaming.h"
#include "engine/IntervalRow.h"
#include "engine/NoteList.h"
#include "engine/PitchClassSet.h"

namespace tonvista {
namespace {

constexpr int KeyCount = 128;

PitchClass PitchClassOfKey(int key) { return Wrap(key); }

// A note on its own, as the chord names spell a root that no entry spells: the major key with fewer
// accidentals.
std::string Spelled(PitchClass pc)
{
    detail::BuiltName name;
    name.root = pc;
    return detail::SpellRoot(name, detail::NoteSpellings{});
}

}  // namespace

std::string PlayedNoteList(std::span<const int> keys)
{
    std::vector<int> sorted;
    for (const int key : keys)
        if (key >= 0 && key < KeyCount) sorted.push_back(key);
    std::sort(sorted.begin(), sorted.end());

    std::string list;
    unsigned listed = 0;  // bit pc: the pitch class is in the list
    for (const int key : sorted) {
        const PitchClass pc = PitchClassOfKey(key);
        if (listed & (1u << pc)) continue;
        listed |= 1u << pc;
        if (!list.empty()) list += ',';
        list += Spelled(pc);
    }
    // One note and no comma would read as the major chord on it.
    if (listed != 0 && (listed & (listed - 1)) == 0) list += ',' + list;
    return list;
}

std::string KeyName(int key)
{
    if (key < 0 || key >= KeyCount) return {};
    return Spelled(PitchClassOfKey(key)) + std::to_string(key / CellCount - 1);
}

std::vector<int> StackedKeys(std::string_view list, int bassKey)
{
    std::vector<int> stacked;
    unsigned listed = 0;
    int below = bassKey - 1;  // each note goes on the nearest key above this one
    for (const std::string& note : ListedNotes(list)) {
        const PitchClass pc = NoteIndex(note);
        if (listed & (1u << pc)) continue;
        listed |= 1u << pc;
        const int key = below + 1 + Wrap(pc - (below + 1));
        stacked.push_back(key);
        below = key;
    }
    return stacked;
}

}  // namespace tonvista
