#include "engine/Typing.h"

#include <algorithm>

#include "engine/detail/Text.h"

namespace tonvista {
namespace {

constexpr std::size_t npos = std::string_view::npos;

char32_t Capital(char32_t key)
{
    return key < 0x80 ? static_cast<char32_t>(detail::UpperAscii(static_cast<char>(key))) : key;
}

// Whether the caret stands right after the text's first character, the root letter in an entry. A
// character counts once, however many bytes of UTF-8 it takes.
bool AfterFirstCharacter(std::string_view text, std::size_t caret)
{
    if (caret == 0) return false;
    std::size_t end = 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return caret == end;
}

// Whether position at stands right after a comma outside parentheses, spaces between allowed: where
// a note list's next note begins. A comma inside "(9,#11)" separates tensions.
bool AfterListComma(std::string_view text, std::size_t at)
{
    std::size_t before = at;
    while (before > 0 && text[before - 1] == ' ') --before;
    if (before == 0 || text[before - 1] != ',') return false;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < before; ++i) depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
    return depth <= 0;
}

// Where the bass letter goes after the slash at slash: right after it, or after the spaces that
// follow it ("C / E" as "c on e" types).
std::size_t BassStart(std::string_view text, std::size_t slash)
{
    std::size_t at = slash + 1;
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

// A capital note letter, as the rules leave a list's note.
bool IsNoteLetter(char c) { return c >= 'A' && c <= 'G'; }

}  // namespace

// Each rule reads the text and caret as the rules before it left them: only the "on" changes them.
TypedKey TypeKey(std::string_view typed, std::size_t caret, char32_t key)
{
    caret = std::min(caret, typed.size());
    TypedKey result{key, std::string(typed), caret, false};

    // The first letter of a scale's name, right after the first "sc": "Dsc" and "d" give "DscD".
    const std::size_t sc = typed.find("sc");
    if (sc != npos && caret == sc + 2) result.key = Capital(result.key);

    // The text before the key decides, so "on" turns into "/" only as the key after it comes: "cone"
    // gives "C/E", and a Backspace after "Con" leaves "C". A scale's name keeps its "on" ("DscIonian").
    if (const std::size_t on = typed.find("on"); on != npos && sc == npos) {
        result.text.assign(typed.substr(0, on)).append(1, '/').append(typed.substr(on + 2));
        result.caret = result.text.size();
    }

    const std::string_view text = result.text;
    caret = result.caret;
    // The root, whatever the key: a Backspace at the start prompts all the same.
    if (caret == 0) {
        result.key = Capital(result.key);
        result.atRoot = true;
    }
    if (AfterFirstCharacter(text, caret)) result.key = TypedAccidental(result.key);
    // The bass letter after the first "/", spaces between allowed, and its accidental.
    if (const std::size_t slash = text.find('/'); slash != npos && caret > slash) {
        const std::size_t bass = BassStart(text.substr(0, caret), slash);
        if (caret == bass) result.key = Capital(result.key);
        if (caret == bass + 1) result.key = TypedAccidental(result.key);
    }
    // A note list's notes as its root: "c,e,g,bb" reads "C,E,G,Bb".
    if (AfterListComma(text, caret)) result.key = Capital(result.key);
    if (caret >= 1 && IsNoteLetter(text[caret - 1]) && AfterListComma(text, caret - 1))
        result.key = TypedAccidental(result.key);
    return result;
}

}  // namespace tonvista
