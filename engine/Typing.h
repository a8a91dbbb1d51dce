// The corrections an entry field makes to each key before it goes in: capitals for the root, the
// bass after "/", each note after a list's comma and a scale name's first letter; "b" and "#" for the
// "B" and "3" a quick typist hits after a note letter; and "on" turned into "/" once a key follows it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tonvista {

// TypedAccidental('3') == '#', TypedAccidental('B') == 'b'; every other key stays as it is.
constexpr char32_t TypedAccidental(char32_t key) { return key == U'3' ? U'#' : key == U'B' ? U'b' : key; }

// What a key typed into an entry does before it goes in.
struct TypedKey {
    char32_t key;       // the key as it goes in
    std::string text;   // the text it goes into: the one typed so far, or that with its first "on" as "/"
    std::size_t caret;  // where it goes in: where it was typed, or the end of the changed text
    bool atRoot;        // it was typed where the root goes, so the field prompts for the chord after it
};

// TypeKey("Dsc", 3, U'd') == {U'D', "Dsc", 3}: a scale name's first letter. TypeKey("Con", 3, U'e') ==
// {U'E', "C/", 2}: the "on" becomes "/" as the next key comes, and that key is the bass letter.
// The caret counts the bytes of the UTF-8 text before it, the start of a selection where there is
// one; a Backspace (U'\b') passes the rules as any key does. Only ASCII letters change case.
TypedKey TypeKey(std::string_view text, std::size_t caret, char32_t key);

}  // namespace tonvista
