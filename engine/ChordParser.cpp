#include "engine/ChordParser.h"

#include <bitset>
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

// The working text of the parser. It remembers which characters it holds, so that the many tests
// for texts that a chord symbol does not contain cost next to nothing.
class Suffix {
public:
    explicit Suffix(std::string_view text) : text_(text) { Index(); }

    char Front() const { return text_.empty() ? '\0' : text_.front(); }
    std::string_view Text() const { return text_; }

    bool Contains(std::string_view part) const {
        return present_[static_cast<unsigned char>(part.front())] && text_.find(part) != std::string::npos;
    }

    void CutBefore(char c) {
        const auto at = text_.find(c);
        if (at != std::string::npos) text_.resize(at);
    }

    void SetFront(char c) { text_.front() = c; Index(); }

    void ReplaceAll(char from, char to) {
        if (!present_[static_cast<unsigned char>(from)]) return;
        for (char& c : text_)
            if (c == from) c = to;
        Index();
    }

    // Left to right, non-overlapping, without rescanning what was put in.
    void ReplaceAll(std::string_view from, std::string_view to) {
        if (!Contains(from)) return;
        std::string out;
        out.reserve(text_.size() + text_.size() / from.size() * to.size());
        std::size_t done = 0;
        for (auto at = text_.find(from); at != std::string::npos; at = text_.find(from, done)) {
            out.append(text_, done, at - done).append(to);
            done = at + from.size();
        }
        out.append(text_, done);
        text_ = std::move(out);
        Index();
    }

private:
    void Index() {
        present_.reset();
        for (char c : text_) present_.set(static_cast<unsigned char>(c));
    }

    std::string text_;
    std::bitset<256> present_;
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

    // Mark the natural tensions, so that "9" and "b9", "11" and "#11" can be told apart; "b13" goes
    // through "bn13" back to "b13".
    s.ReplaceAll("9", "n9");
    s.ReplaceAll("11", "n11");
    s.ReplaceAll("13", "n13");
    s.ReplaceAll("#n", "#");
    s.ReplaceAll("bn", "b");

    // Tensions only add: "7(#9)" keeps its major third beside the m3 of the sharp ninth.
    for (const auto& [mark, label] : kTensions)
        if (s.Contains(mark)) row.Set(label);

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
