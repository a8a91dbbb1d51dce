#include "engine/Typing.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tonvista {
namespace {

struct Typed {
    char32_t key;
    std::string text;
    bool atRoot;
};

// The keys typed one after another, as a field takes each after the rules: it goes in where the
// rules put the caret, and a Backspace takes out the character before it. What the last key did.
Typed TypeKeys(std::string text, std::size_t caret, std::string_view keys)
{
    Typed last{};
    for (const char typed : keys) {
        const TypedKey rules = TypeKey(text, caret, static_cast<unsigned char>(typed));
        text = rules.text;
        caret = rules.caret;
        if (rules.key == U'\b') {
            if (caret > 0) text.erase(--caret, 1);
        } else {
            text.insert(caret++, 1, static_cast<char>(rules.key));
        }
        last = {rules.key, text, rules.atRoot};
    }
    return last;
}

struct TypingCase {
    const char* text;   // the field's text before the keys
    std::size_t caret;  // the bytes before the caret
    const char* keys;   // typed in turn
    char32_t key;       // the last key as it went in
    const char* after;  // the field's text once every key is in
    bool atRoot;        // the last key was typed where the root goes: the field prompts
};

// clang-format off
constexpr TypingCase kTypingCases[] = {
    // text       caret  keys             key    after            atRoot
    // the root, whatever the key
    {"",           0,    "d",             U'D',  "D",             true},
    {"",           0,    "h",             U'H',  "H",             true},
    {"",           0,    "#",             U'#',  "#",             true},
    {"Dm7",        0,    "\b",            U'\b', "Dm7",           true},
    {"",           0,    "dm7",           U'7',  "Dm7",           false},
    // the root's accidental, right after its letter
    {"B",          1,    "B",             U'b',  "Bb",            false},
    {"C",          1,    "3",             U'#',  "C#",            false},
    {"D",          1,    "b",             U'b',  "Db",            false},
    {"Dm7",        1,    "B",             U'b',  "Dbm7",          false},   // the caret moved back
    {"Db",         2,    "B",             U'B',  "DbB",           false},
    {"é",          2,    "3",             U'#',  "é#",            false},   // one character of two bytes
    // the bass after the first slash, and its accidental
    {"C/",         2,    "e",             U'E',  "C/E",           false},
    {"C/E",        3,    "3",             U'#',  "C/E#",          false},
    {"C/E",        3,    "B",             U'b',  "C/Eb",          false},
    {"",           0,    "c/e3",          U'#',  "C/E#",          false},
    {"",           0,    "abm/g7",        U'7',  "Abm/G7",        false},
    {"C/E/",       4,    "g",             U'g',  "C/E/g",         false},   // only the first slash
    {"C / ",       4,    "e",             U'E',  "C / E",         false},   // spaces between
    {"C /  ",      5,    "e",             U'E',  "C /  E",        false},
    {"C / E",      5,    "B",             U'b',  "C / Eb",        false},
    {"",           0,    "c on e",        U'E',  "C / E",         false},
    {"",           0,    "c on f3",       U'#',  "C / F#",        false},
    {"",           0,    "c / eb",        U'b',  "C / Eb",        false},
    {"C / E",      5,    "b",             U'b',  "C / Eb",        false},
    {"C / Eb",     6,    "m",             U'm',  "C / Ebm",       false},   // past the accidental
    {"C/",         2,    " ",             U' ',  "C/ ",           false},
    // a scale name's first letter, right after the first "sc"
    {"Dsc",        3,    "d",             U'D',  "DscD",          false},
    {"",           0,    "dscdorian",     U'n',  "DscDorian",     false},
    {"DSC",        3,    "d",             U'd',  "DSCd",          false},   // small letters only
    {"",           0,    "dscionian",     U'n',  "DscIonian",     false},   // a scale keeps its "on"
    // "on" turns into "/" as the next key comes, and the caret goes to the end
    {"Con",        3,    "e",             U'E',  "C/E",           false},
    {"",           0,    "cone",          U'E',  "C/E",           false},
    {"",           0,    "cmong",         U'G',  "Cm/G",          false},
    {"Con",        3,    "\b",            U'\b', "C",             false},
    {"Con",        1,    "7",             U'7',  "C/7",           false},
    {"ConEon",     6,    "x",             U'x',  "C/Eonx",        false},   // only the first "on"
    // each note of a note list, after a comma outside parentheses
    {"C,",         2,    "e",             U'E',  "C,E",           false},
    {"C, ",        3,    "e",             U'E',  "C, E",          false},
    {"C,E",        3,    "B",             U'b',  "C,Eb",          false},
    {"C,E",        3,    "3",             U'#',  "C,E#",          false},
    {"",           0,    "c,e,g,bb",      U'b',  "C,E,G,Bb",      false},
    {"",           0,    "f3, a, c3, e",  U'E',  "F#, A, C#, E",  false},
    {"C(9),",      5,    "e",             U'E',  "C(9),E",        false},
    {"C7(b9,",     6,    "b",             U'b',  "C7(b9,b",       false},   // a tension, not a note
    {"C,e",        3,    "B",             U'B',  "C,eB",          false},   // a letter left small is no note
    // every other key goes in as typed
    {"Dm",         2,    "b",             U'b',  "Dmb",           false},
    {"Dm7",        3,    "(9,#11)",       U')',  "Dm7(9,#11)",    false},
};
// clang-format on

TEST(TypeKey, CorrectsEachKeyBeforeItGoesIn)
{
    for (const TypingCase& c : kTypingCases) {
        SCOPED_TRACE(std::string("\"") + c.keys + "\" typed into \"" + c.text + "\" at " + std::to_string(c.caret));
        const Typed typed = TypeKeys(c.text, c.caret, c.keys);
        EXPECT_EQ(typed.key, c.key);
        EXPECT_EQ(typed.text, c.after);
        EXPECT_EQ(typed.atRoot, c.atRoot);
    }
}

}  // namespace
}  // namespace tonvista
