#include "engine/NoteList.h"

#include "engine/Spelling.h"
#include "engine/detail/Text.h"

namespace tonvista {
namespace {

using detail::AccidentalOf;
using detail::PitchClassOf;
using detail::UpperAscii;

// A letter from A to G in any case, alone or with an accidental as AccidentalOf reads one: the
// spellings that PitchClassOf reads as a note rather than as its fallback C.
bool IsNoteSpelling(std::string_view part)
{
    if (part.empty() || part.size() > 2) return false;
    const char letter = UpperAscii(part[0]);
    if (letter < 'A' || letter > 'G') return false;
    return part.size() == 1 || AccidentalOf(part[1]) != '\0';
}

// Calls each(part) for every part between commas, as long as each returns true; false when one did not.
template <typename Each>
bool EveryPart(std::string_view text, Each each)
{
    for (;;) {
        const std::size_t comma = detail::Find(text, ',');
        if (!each(text.substr(0, comma))) return false;
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

// "e3" -> "E#", "DB" -> "Db": the letter in capitals, the accidental as chord symbols write it.
std::string Spelled(std::string_view note)
{
    std::string out(1, UpperAscii(note[0]));
    if (note.size() == 2) out += AccidentalOf(note[1]);
    return out;
}

}  // namespace

namespace detail {

std::optional<NoteSet> ReadNoteList(std::string_view text)
{
    if (!MayBeNoteList(text)) return std::nullopt;
    // The bass is the first part's note: LeadingNote would read "CB" as C, not as C flat.
    NoteSet notes{PitchClassOf(text.substr(0, text[1] == ',' ? 1 : 2)), {}};
    const bool read = EveryPart(text, [&](std::string_view part) {
        if (!IsNoteSpelling(part)) return false;
        notes.intervals.Add(Wrap(PitchClassOf(part) - notes.bass));
        return true;
    });
    if (!read) return std::nullopt;
    return notes;
}

}  // namespace detail

bool IsNoteList(std::string_view text)
{
    detail::TextScratch scratch;
    return detail::ReadNoteList(detail::WithoutSpaces(text, scratch)).has_value();
}

std::vector<std::string> ListedNotes(std::string_view text)
{
    detail::TextScratch scratch;
    const std::string_view list = detail::WithoutSpaces(text, scratch);
    std::vector<std::string> notes;
    if (!detail::ReadNoteList(list)) return notes;
    EveryPart(list, [&](std::string_view part) {
        notes.push_back(Spelled(part));
        return true;
    });
    return notes;
}

std::string TransposeNoteList(std::string_view text, int step)
{
    std::string moved;
    for (const std::string& note : ListedNotes(text)) {
        if (!moved.empty()) moved += ',';
        moved += ShiftRoot(note, step);
    }
    return moved;
}

}  // namespace tonvista
