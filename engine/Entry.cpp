#include "engine/Entry.h"

#include "engine/ChartSpelling.h"
#include "engine/NoteList.h"
#include "engine/Spelling.h"
#include "engine/detail/Text.h"

namespace tonvista {
namespace {

using detail::At;
using detail::Find;
using detail::From;
using detail::LeadingNote;
using detail::LowerAscii;
using detail::UpperAscii;

constexpr std::size_t npos = std::string_view::npos;

bool StartsWithSc(std::string_view suffix)
{
    return suffix.size() >= 2 && LowerAscii(suffix[0]) == 's' && LowerAscii(suffix[1]) == 'c';
}

struct Separator {
    std::size_t at = npos;
    std::size_t length = 0;
};

// Where the quality ends and the bass begins. "on" means what "/" means wherever a chord has one:
// typing turns it into "/" anyway, and a pasted "AbmonG7" then reads as "Abm/G7". A scale's key may
// hold "on" ("scIonian"), so only "/" ends it. The "/" of "6/9" is no bass.
Separator SeparatorOf(std::string_view suffix, bool scale)
{
    if (scale) return {Find(suffix, '/'), 1};
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (suffix[i] == '/' && !detail::IsSixNineSlash(suffix, i)) return {i, 1};
        if (suffix[i] == 'o' && At(suffix, i + 1) == 'n') return {i, 2};
    }
    return {};
}

// Out of line, so that the chord path keeps returning its entry in place.
[[gnu::noinline]] Entry NoteListEntry(std::string_view text)
{
    Entry entry;
    entry.root = text.substr(0, text[1] == ',' ? 1 : 2);
    entry.notes = text;
    return entry;
}

}  // namespace

Entry SplitSuffix(std::string_view root, std::string_view suffix)
{
    Entry entry;
    entry.root = root;
    entry.scale = StartsWithSc(suffix);
    entry.modeGuide = entry.scale && suffix.size() == 2;

    const Separator separator = SeparatorOf(suffix, entry.scale);
    entry.quality = suffix.substr(0, separator.at);
    if (separator.at == npos) return entry;

    const std::string_view after = From(suffix, separator.at + separator.length);
    entry.bass = LeadingNote(after);
    // "Abm/G7" and "D/F#m": what follows the bass makes a chord under the one before the slash.
    if (after.size() > entry.bass.size()) entry.lower = after;
    return entry;
}

Entry SplitEntry(std::string_view text)
{
    // A note list's first comma stands right after its first note, so the test turns every other
    // entry away at its second or third character.
    if (detail::MayBeNoteList(text) && detail::ReadNoteList(text)) [[unlikely]]
        return NoteListEntry(text);
    return SplitChord(text);
}

bool StartsWithNoteLetter(std::string_view text)
{
    const char letter = UpperAscii(At(text, 0));
    return letter >= 'A' && letter <= 'G';
}

Entry SplitChord(std::string_view text)
{
    const std::string_view root = LeadingNote(text);
    return SplitSuffix(root, From(text, root.size()));
}

}  // namespace tonvista
