#include "engine/ChordParser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Row.h"

namespace tonvista {
namespace {

using detail::Interval;
using detail::Row;
using enum detail::Interval;

constexpr std::string_view Dim7Row = "p1|  |  |m3|  |  |tt|  |  |M6|  |  |";
constexpr std::string_view AugRow  = "p1|  |  |  |M3|  |  |  |m6|  |  |  |";

struct Tension {
    std::string_view mark;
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

// The first index of part in text at or after from, or npos. Chord symbols are a few characters
// long: a plain loop beats a call into the C library's searches.
std::size_t Find(std::string_view text, std::string_view part, std::size_t from = 0) {
    if (part.size() > text.size()) return std::string_view::npos;
    for (std::size_t at = from; at + part.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < part.size() && text[at + i] == part[i]) ++i;
        if (i == part.size()) return at;
    }
    return std::string_view::npos;
}

// The working text of the parser. It keeps a small fingerprint of the characters and of the pairs of
// neighbouring characters it holds, so that the many tests for texts that a chord symbol does not
// contain are answered without a search.
class Suffix {
public:
    explicit Suffix(std::string_view text) : text_(text) { Index(); }

    char Front() const { return text_.empty() ? '\0' : text_.front(); }
    std::string_view Text() const { return text_; }

    bool Contains(std::string_view part) const {
        return MayHold(part) && Find(text_, part) != std::string_view::npos;
    }

    // Cutting leaves the fingerprint a superset of what the text holds, which is all it promises.
    void CutBefore(char c) { text_.erase(std::find(text_.begin(), text_.end(), c), text_.end()); }

    void SetFront(char c) {
        text_.front() = c;
        Index();
    }

    void ReplaceAll(char from, char to) {
        if (!MayHold(std::string_view(&from, 1))) return;
        std::replace(text_.begin(), text_.end(), from, to);
        Index();
    }

    // Left to right, non-overlapping, without rescanning what was put in.
    void ReplaceAll(std::string_view from, std::string_view to) {
        if (MayHold(from)) ReplaceFound(from, to);
    }

private:
    void ReplaceFound(std::string_view from, std::string_view to) {
        auto at = Find(text_, from);
        if (at == std::string_view::npos) return;
        // Chord symbols are short: the result is put together on the stack and copied once.
        std::array<char, 128> local;
        std::string spill;
        const bool fits = text_.size() * 2 <= local.size();
        if (!fits) spill.reserve(text_.size() * 2);
        std::size_t length = 0;
        const auto put = [&](std::string_view part) {
            if (fits) {
                for (char c : part) local[length++] = c;
            } else {
                spill.append(part);
            }
        };
        std::size_t done = 0;
        for (; at != std::string_view::npos; at = Find(text_, from, done)) {
            put(std::string_view(text_).substr(done, at - done));
            put(to);
            done = at + from.size();
        }
        put(std::string_view(text_).substr(done));
        if (fits)
            text_.assign(local.data(), length);
        else
            text_.swap(spill);
        Index();
    }

    static unsigned PairBit(char a, char b) {
        return (static_cast<unsigned char>(a) * 31u + static_cast<unsigned char>(b)) % 64u;
    }

    // False only when part is surely absent.
    bool MayHold(std::string_view part) const {
        if (part.size() >= 2) return pairs_ >> PairBit(part[0], part[1]) & 1u;
        const auto u = static_cast<unsigned char>(part[0]);
        return chars_[u / 64] >> (u % 64) & 1u;
    }

    void Index() {
        chars_[0] = chars_[1] = chars_[2] = chars_[3] = pairs_ = 0;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const auto u = static_cast<unsigned char>(text_[i]);
            chars_[u / 64] |= std::uint64_t{1} << (u % 64);
            if (i + 1 < text_.size()) pairs_ |= std::uint64_t{1} << PairBit(text_[i], text_[i + 1]);
        }
    }

    std::string text_;
    std::uint64_t chars_[4] = {};
    std::uint64_t pairs_ = 0;
};

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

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
