#include "engine/Transpose.h"

#include <array>
#include <string_view>

#include "engine/Entry.h"
#include "engine/IntervalRow.h"
#include "engine/NoteList.h"
#include "engine/PitchClassSet.h"
#include "engine/Spelling.h"

namespace tonvista {
namespace {

struct KeySpelling {
    std::string_view flat;  // as a key with flats writes it; a key with sharps writes it as kNames does
    bool flatKey;           // the major key on this note is written with flats
};

// Each pitch class from C, as a key with flats writes it.
// clang-format off
constexpr std::array<KeySpelling, 12> kKeySpellings = {{
    // flat  flat key
    {"C",    false},
    {"Db",   true},
    {"D",    false},
    {"Eb",   true},
    {"E",    false},
    {"F",    true},
    {"Gb",   true},   // six sharps or six flats: the flats, as lead sheets mostly write it
    {"G",    false},
    {"Ab",   true},
    {"A",    false},
    {"Bb",   true},
    {"B",    false},
}};
// clang-format on

std::string WithoutSpaces(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (c != ' ') out += c;
    return out;
}

// A note of the entry moved by step and spelled in the key of newRoot.
std::string Moved(std::string_view note, int step, int newRoot) { return KeyNoteName(NoteIndex(note) + step, newRoot); }

}  // namespace

std::string KeyNoteName(int pc, int keyRoot)
{
    const std::size_t note = static_cast<std::size_t>(Wrap(pc));
    const bool flats = kKeySpellings[static_cast<std::size_t>(Wrap(keyRoot))].flatKey;
    return std::string(flats ? kKeySpellings[note].flat : detail::kNames[note].sharp);
}

std::string TransposeEntry(std::string_view text, int step)
{
    if (step == 0) return std::string(text);
    const std::string entry = WithoutSpaces(text);

    if (IsNoteList(entry)) {
        const std::vector<std::string> notes = ListedNotes(entry);
        const int newRoot = Wrap(NoteIndex(notes.front()) + step);
        std::string out;
        for (const std::string& note : notes) {
            if (!out.empty()) out += ',';
            out += Moved(note, step, newRoot);
        }
        return out;
    }

    // The root as Up and Down read it; the bass, which also roots the chord under an upper
    // structure ("G" of "Abm/G7"), as the entry's reading finds it.
    const RootSplit split = SplitRoot(entry);
    const int newRoot = Wrap(NoteIndex(split.root) + step);
    const Entry parts = SplitEntry(entry);
    std::string out = KeyNoteName(newRoot, newRoot);
    if (parts.bass.empty()) return out + split.rest;
    const std::size_t bassAt = static_cast<std::size_t>(parts.bass.data() - entry.data());
    const std::size_t restAt = split.root.size();
    out.append(entry, restAt, bassAt - restAt);
    out += Moved(parts.bass, step, newRoot);
    out.append(entry, bassAt + parts.bass.size());
    return out;
}

}  // namespace tonvista
