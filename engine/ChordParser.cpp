#include "engine/ChordParser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Row.h"
#include "engine/Text.h"

namespace tonvista {
namespace {

using detail::Find;
using detail::Interval;
using detail::LowerAscii;
using detail::Row;
using enum detail::Interval;

constexpr std::string_view Dim7Row = "p1|  |  |m3|  |  |tt|  |  |M6|  |  |";
constexpr std::string_view AugRow  = "p1|  |  |  |M3|  |  |  |m6|  |  |  |";

// A text that the parser looks for, with the set of its ASCII characters worked out when it is
// compiled.
class Needle {
public:
    consteval Needle(const char* text) : text_(text) {
        for (char c : text_) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 128) set_[u / 64] |= std::uint64_t{1} << (u % 64);
        }
    }

    std::string_view Text() const { return text_; }
    std::uint64_t Set(int half) const { return set_[half]; }

private:
    std::string_view text_;
    std::uint64_t set_[2] = {};
};

struct Tension {
    Needle mark;
    Interval label;
};

// After the natural tensions are marked with "n", each family reads unambiguously.
constexpr Tension kTensions[] = {
    // mark   label
    {"#9",    m3},   // sharp ninth
    {"n9",    M2},   // ninth
    {"b9",    m2},   // flat ninth
    {"#11",   tt},   // sharp eleventh
    {"n11",   p4},   // eleventh
    {"b11",   M3},   // flat eleventh
    {"#13",   m7},   // sharp thirteenth
    {"n13",   M6},   // thirteenth
    {"b13",   m6},   // flat thirteenth
};

// The working text of the parser. It keeps the set of ASCII characters it may hold, so that the many
// tests for texts that a chord symbol does not contain are answered without a search. Changes only
// ever add to the set: a character that may be there is searched for, one surely absent is not.
class Suffix {
public:
    explicit Suffix(std::string_view text) : text_(text) { Note(text_); }

    char Front() const { return text_.empty() ? '\0' : text_.front(); }
    std::string_view Text() const { return text_; }

    bool Contains(const Needle& part) const {
        return MayHold(part) && Find(text_, part.Text()) != std::string_view::npos;
    }

    void CutBefore(char c) { text_.resize(std::min(text_.size(), Find(text_, c))); }

    void SetFront(char c) {
        text_.front() = c;
        Note(std::string_view(&c, 1));
    }

    void ReplaceAll(char from, char to) {
        if (Find(text_, from) == std::string_view::npos) return;
        std::replace(text_.begin(), text_.end(), from, to);
        Note(std::string_view(&to, 1));
    }

    // Left to right, non-overlapping, without rescanning what was put in. The replacements of the
    // parser at most double a text, and chord symbols are short: the result is put together on the
    // stack, in one pass.
    void ReplaceAll(const Needle& needle, std::string_view to) {
        if (!MayHold(needle)) return;
        const std::string_view from = needle.Text();
        const std::string_view text = text_;
        std::array<char, 128> local;
        std::string spill;
        char* out = local.data();
        if (text.size() * 2 > local.size()) {
            spill.resize(text.size() * 2);
            out = spill.data();
        }
        std::size_t length = 0;
        bool replaced = false;
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] == from[0] && detail::StartsWith(text.substr(i), from)) {
                for (char c : to) out[length++] = c;
                i += from.size();
                replaced = true;
            } else {
                out[length++] = text[i++];
            }
        }
        if (!replaced) return;
        text_.assign(out, length);
        Note(to);
    }

private:
    bool MayHold(const Needle& part) const {
        return (present_[0] & part.Set(0)) == part.Set(0) && (present_[1] & part.Set(1)) == part.Set(1);
    }

    void Note(std::string_view part) {
        for (char c : part) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 128) present_[u / 64] |= std::uint64_t{1} << (u % 64);
        }
    }

    std::string text_;
    std::uint64_t present_[2] = {};
};

// The character right after the first "omit" in any letter case, or '\0' when there is none.
char AfterOmit(std::string_view s) {
    constexpr std::string_view omit = "omit";
    for (std::size_t at = 0; at + omit.size() < s.size(); ++at) {
        std::size_t i = 0;
        while (i < omit.size() && LowerAscii(s[at + i]) == omit[i]) ++i;
        if (i == omit.size()) return s[at + omit.size()];
    }
    return '\0';
}

}  // namespace

namespace detail {

Row ParseSuffix(std::string_view suffix) {
    Suffix s(suffix.empty() ? std::string_view("M") : suffix);
    Row row(RootOnlyRow);

    // The bass after a slash is the caller's business.
    s.CutBefore('/');
    if (s.Front() == '-') s.SetFront('m');
    s.ReplaceAll('-', 'b');
    s.ReplaceAll('+', '#');

    // Third. Only the first character decides minor: "maj7" begins with "m" and is a minor chord, and
    // "msus4" stays minor.
    if (s.Front() == 'm')
        row.Set(m3);
    else if (s.Contains("sus4"))
        row.Set(p4);
    else
        row.Set(M3);

    // Fifth: "7#5b5" sounds both altered fifths and no perfect one.
    if (s.Contains("#5")) row.Set(m6);
    if (s.Contains("b5")) row.Set(tt);
    if (!s.Contains("b5") && !s.Contains("#5")) row.Set(p5);

    if (s.Contains("6")) row.Set(M6);

    if (s.Contains("M7"))
        row.Set(M7);
    else if (s.Contains("7"))
        row.Set(m7);

    // Every tension is written with a 9 or a 1. Without one there is nothing to mark or find, and
    // dropping an "n" after "#" or "b" could not make or break "dim", "aug" or "omit".
    if (s.Contains("9") || s.Contains("1")) {
        // Mark the natural tensions, so that "9" and "b9", "11" and "#11" can be told apart; "b13"
        // goes through "bn13" back to "b13".
        s.ReplaceAll("9", "n9");
        s.ReplaceAll("11", "n11");
        s.ReplaceAll("13", "n13");
        s.ReplaceAll("#n", "#");
        s.ReplaceAll("bn", "b");

        // Tensions only add: "7(#9)" keeps its major third beside the m3 of the sharp ninth.
        for (const auto& [mark, label] : kTensions)
            if (s.Contains(mark)) row.Set(label);
    }

    // "dim" and "aug" stand for whole chords and drop whatever was read so far; a text with both is aug.
    if (s.Contains("dim")) row = Row(Dim7Row);
    if (s.Contains("aug")) row = Row(AugRow);

    switch (AfterOmit(s.Text())) {
        case '1': row.Clear(p1); break;
        case '5': row.Clear(p5); break;
        case '3': row.Clear(s.Front() == 'm' ? m3 : M3); break;
        default: break;
    }
    return row;
}

}  // namespace detail

IntervalRow ParseChordSuffix(std::string_view suffix) { return detail::ParseSuffix(suffix).ToString(); }

}  // namespace tonvista
