#include "engine/KeyNames.h"

#include <utility>

#include "engine/NoteList.h"
#include "engine/PitchClassSet.h"
#include "engine/Row.h"
#include "engine/RowMarks.h"
#include "engine/Spelling.h"
#include "engine/detail/Text.h"

namespace tonvista {
namespace {

// A note as it was typed, with its letter in capitals: "bb" is "Bb", "f3" is "F#"; "" for a text
// that begins with no note letter.
std::string AsTyped(std::string_view note)
{
    note = detail::LeadingNote(note);
    if (note.empty()) return {};
    const char letter = detail::UpperAscii(note[0]);
    if (letter < 'A' || letter > 'G') return {};
    return detail::SpellOnLetter(letter, NoteIndex(note));
}

}  // namespace

std::array<std::string, CellCount> KeyNamesOf(const SpelledEntry& field)
{
    std::array<std::string, CellCount> out;
    const PitchClassSet sounding = detail::Row(field.row).SoundingCells();
    if (sounding.IsEmpty()) return out;

    const Entry& entry = field.entry;
    // An upper structure's tones are spelled from the chord under it, as its row counts them.
    const std::string_view reference = entry.lower.empty() ? entry.root : SplitChord(entry.lower).root;
    std::array<std::string, CellCount> names = SpellNotes(field.row, reference, entry.bass);
    const auto keep = [&names](std::string_view note) {
        std::string typed = AsTyped(note);
        if (typed.empty()) return;
        const PitchClass pc = NoteIndex(typed);
        names[pc] = std::move(typed);
    };
    if (!entry.notes.empty()) {
        // The first spelling of a pitch class that the list writes twice ("C#,Db") stands.
        const std::vector<std::string> listed = ListedNotes(entry.notes);
        for (auto note = listed.rbegin(); note != listed.rend(); ++note) keep(*note);
    } else {
        keep(entry.root);
        keep(entry.bass);
    }

    for (int pc = 0; pc < CellCount; ++pc)
        if (IsBlackKey(pc) && sounding.Contains(pc)) out[pc] = names[pc];
    return out;
}

std::vector<std::string> BlackKeyNames(const SpelledEntry& first, const SpelledEntry& second, std::string_view lowNote,
                                       int length)
{
    std::vector<std::string> out;
    if (length <= 0) return out;
    const std::array<std::string, CellCount> names[] = {KeyNamesOf(first), KeyNamesOf(second)};
    const int start = NoteIndex(lowNote);
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const int pc = Wrap(start + i);
        out.push_back(!names[0][pc].empty() ? names[0][pc] : names[1][pc]);
    }
    return out;
}

}  // namespace tonvista
