#include "engine/ChartSpelling.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/Entry.h"

namespace tonvista {
namespace {

using detail::At;
using detail::From;
using detail::StartsWith;

constexpr std::size_t npos = std::string_view::npos;

// Characters outside ASCII that read as plain ones, each written in UTF-8.
struct PlainForm {
    std::string_view written;
    std::string_view plain;
};

// clang-format off
constexpr PlainForm kPlainForms[] = {
    // written         plain
    {"\u3000",         " "},   // the ideographic space
    {"\u266D",         "b"},   // flat sign
    {"\u266F",         "#"},   // sharp sign
    {"\u266E",         ""},    // natural sign: a natural tension needs no sign
    {"\u2212",         "-"},   // minus sign
};
// clang-format on

// Full-width forms U+FF01..U+FF5E stand for ASCII 0x21..0x7E: EF BC 81..BF and EF BD 80..9E.
std::size_t FullWidthAt(std::string_view text, std::size_t at, char& plain)
{
    if (static_cast<unsigned char>(text[at]) != 0xEF || at + 2 >= text.size()) return 0;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    const auto third = static_cast<unsigned char>(text[at + 2]);
    unsigned code = 0;
    if (second == 0xBC && third >= 0x81 && third <= 0xBF)
        code = 0xFF00 + (third - 0x80);
    else if (second == 0xBD && third >= 0x80 && third <= 0x9E)
        code = 0xFF40 + (third - 0x80);
    else
        return 0;
    plain = static_cast<char>(code - 0xFEE0);
    return 3;
}

// The words a chart writes for the major seventh, longest first so that "maj" is not read as "ma".
// clang-format off
constexpr std::string_view kMajorWords[] = {
    "maj", "Maj", "MAJ", "ma", "Ma",
    "\u0394",  // Δ, Greek capital delta
    "\u2206",  // ∆, increment
    "\u25B3",  // △, white up-pointing triangle, as Japanese input methods give it
    "^", "j",
};
// clang-format on

// A major-seventh word at index at, with what it stands for and how long the two are together:
// "maj7" is M7, "maj9" M7(9), "maj13" M7(13); the triangle and "^" alone are M7 as well. A bare "M"
// counts only before 9 and 13, where the seventh comes along.
struct MajorWord {
    std::size_t length = 0;
    std::string_view reading;
};

MajorWord MajorWordAt(std::string_view q, std::size_t at)
{
    std::string_view word;
    for (std::string_view candidate : kMajorWords)
        if (StartsWith(From(q, at), candidate)) {
            word = candidate;
            break;
        }
    const bool bareM = word.empty() && At(q, at) == 'M';
    if (bareM) word = "M";
    if (word.empty()) return {};
    const std::string_view after = From(q, at + word.size());
    if (!bareM && StartsWith(after, "7")) return {word.size() + 1, "M7"};
    if (StartsWith(after, "9")) return {word.size() + 1, "M7(9)"};
    if (StartsWith(after, "13")) return {word.size() + 2, "M7(13)"};
    const bool sign = word[0] == '^' || static_cast<unsigned char>(word[0]) >= 0x80;
    if (sign) return {word.size(), "M7"};
    return {};
}

// The rewritten quality, made only once a rule changes something: until then it is the quality
// itself. Room is taken for six characters for each one read, the most any rule writes.
class Rewrite {
public:
    Rewrite(std::string_view q, detail::QualityScratch& scratch) : q_(q), scratch_(scratch) {}

    // The characters [at, at + length) of the quality become with.
    void Replace(std::size_t at, std::size_t length, std::string_view with)
    {
        if (out_ == nullptr) out_ = scratch_.Room(q_.size() * 6 + 8);
        Put(q_.substr(kept_, at - kept_));
        Put(with);
        kept_ = at + length;
    }

    std::string_view Result()
    {
        if (out_ == nullptr) return q_;
        Put(From(q_, kept_));
        return {out_, length_};
    }

private:
    void Put(std::string_view text)
    {
        std::memcpy(out_ + length_, text.data(), text.size());
        length_ += text.size();
    }

    std::string_view q_;
    detail::QualityScratch& scratch_;
    char* out_ = nullptr;
    std::size_t length_ = 0;
    std::size_t kept_ = 0;  // where the quality's characters not yet written begin
};

bool IsHigh(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// Whether a major-seventh word may start with c followed by next: spares the word table most
// characters, "m7", "mM7" and "dim" among them.
bool MayStartMajorWord(char c, char next)
{
    switch (c) {
        case 'm': return next == 'a';
        case 'M': return next == 'a' || next == 'A' || next == '9' || next == '1';
        case 'j':
        case '^': return true;
        default: return IsHigh(c);
    }
}

}  // namespace

namespace detail {

std::string_view PlainTextOfUnicode(std::string_view text, TextScratch& scratch)
{
    char* const out = scratch.Room(text.size());  // every replacement is shorter than what it replaces
    std::size_t length = 0;
    bool changed = false;
    for (std::size_t i = 0; i < text.size();) {
        char plain = 0;
        if (const std::size_t width = FullWidthAt(text, i, plain)) {
            out[length++] = plain;
            i += width;
            changed = true;
            continue;
        }
        bool replaced = false;
        for (const auto& [written, form] : kPlainForms)
            if (StartsWith(From(text, i), written)) {
                for (char c : form) out[length++] = c;
                i += written.size();
                replaced = changed = true;
                break;
            }
        if (!replaced) out[length++] = text[i++];
    }
    return changed ? std::string_view(out, length) : text;
}

std::string_view EntryTextOf(std::string_view text, TextScratch& plainRoom, TextScratch& spaceRoom)
{
    const std::string_view plain = PlainText(text, plainRoom);
    if (plain.data() == text.data()) return WithoutSpaces(text, spaceRoom);
    const std::string_view written = WithoutSpaces(text, spaceRoom);
    if (SplitEntry(written).scale) return written;
    return WithoutSpaces(plain, spaceRoom);
}

std::size_t BassSlash(std::string_view suffix)
{
    const std::size_t first = Find(suffix, '/');
    if (first == npos || !IsSixNineSlash(suffix, first)) return first;
    for (std::size_t at = first + 1; at < suffix.size(); ++at)
        if (suffix[at] == '/' && !IsSixNineSlash(suffix, at)) return at;
    return npos;
}

// The rules one after another, each at the character it starts at; what no rule takes stays.
std::string_view RewriteQuality(std::string_view q, QualityScratch& scratch)
{
    Rewrite out(q, scratch);
    for (std::size_t i = 0; i < q.size();) {
        const char c = q[i];
        const char next = At(q, i + 1);
        // "min" and "mi" at the start are the minor "m": "Cmin7", "Cmi7b5".
        if (i == 0 && c == 'm' && next == 'i') {
            const std::size_t length = At(q, 2) == 'n' ? 3 : At(q, 2) == 't' ? 0 : 2;
            if (length != 0) {
                out.Replace(0, length, "m");
                i = length;
                continue;
            }
        }
        // A leading "-" before a major-seventh word is the minor "m": "-Δ7" is mM7.
        if (i == 0 && c == '-' && MayStartMajorWord(next, At(q, 2)) && MajorWordAt(q, 1).length != 0) {
            out.Replace(0, 1, "m");
            i = 1;
            continue;
        }
        // "m(maj7)": the major seventh in parentheses after the minor third.
        if (c == '(' && MayStartMajorWord(next, At(q, i + 2))) {
            const MajorWord word = MajorWordAt(q, i + 1);
            if (word.length != 0 && word.reading == "M7" && At(q, i + 1 + word.length) == ')') {
                out.Replace(i, word.length + 2, "M7");
                i += word.length + 2;
                continue;
            }
        }
        if (MayStartMajorWord(c, next)) {
            if (const MajorWord word = MajorWordAt(q, i); word.length != 0) {
                out.Replace(i, word.length, word.reading);
                i += word.length;
                continue;
            }
        }
        switch (c) {
            case 'o':
                // The diminished triad, an "o" that starts neither "on" nor "omit"; with a 7 the
                // diminished seventh chord.
                if (next != 'n' && next != 'm' && next != 'M') {
                    const bool seventh = next == '7';
                    out.Replace(i, seventh ? 2 : 1, seventh ? "dim7" : "m(b5)");
                    i += seventh ? 2 : 1;
                    continue;
                }
                break;
            case '+':
                // "+" before 5, 9 or 1 is a sharp, as the parser reads it; any other "+" raises the
                // fifth: alone it is the augmented triad, with a seventh "7(#5)".
                if (next != '5' && next != '9' && next != '1') {
                    if (q.size() == 1)
                        out.Replace(i, 1, "aug");
                    else if (next == '7')
                        out.Replace(i, 2, "7(#5)");
                    else
                        out.Replace(i, 1, "(#5)");
                    i += next == '7' ? 2 : 1;
                    continue;
                }
                break;
            case 'a':
                // "aug" beside a 7 keeps the seventh: "aug7" and "7aug" are 7(#5). Alone it is the triad.
                if (StartsWith(From(q, i), "aug7")) {
                    out.Replace(i, 4, "7(#5)");
                    i += 4;
                    continue;
                }
                if (i > 0 && q[i - 1] == '7' && StartsWith(From(q, i), "aug")) {
                    out.Replace(i, 3, "(#5)");
                    i += 3;
                    continue;
                }
                break;
            case 's':
                // "sus" without its number is sus4.
                if (StartsWith(From(q, i), "sus") && At(q, i + 3) != '4' && At(q, i + 3) != '2') {
                    out.Replace(i, 3, "sus4");
                    i += 3;
                    continue;
                }
                break;
            case '/':
                // "6/9" is the sixth with the ninth, 69; its "/" is no bass.
                if (IsSixNineSlash(q, i)) {
                    out.Replace(i, 1, "");
                    ++i;
                    continue;
                }
                break;
            default:
                if (!IsHigh(c)) break;
                // "°" is the diminished triad, "°7" the diminished seventh chord.
                if (StartsWith(From(q, i), "\u00B0")) {
                    const bool seventh = At(q, i + 2) == '7';
                    out.Replace(i, seventh ? 3 : 2, seventh ? "dim7" : "m(b5)");
                    i += seventh ? 3 : 2;
                    continue;
                }
                // The half-diminished "ø" (or "Ø"), with or without its 7.
                if (StartsWith(From(q, i), "\u00F8") || StartsWith(From(q, i), "\u00D8")) {
                    const bool seventh = At(q, i + 2) == '7';
                    out.Replace(i, seventh ? 3 : 2, "m7(b5)");
                    i += seventh ? 3 : 2;
                    continue;
                }
                break;
        }
        ++i;
    }
    return out.Result();
}

}  // namespace detail

std::string PlainEntryText(std::string_view text)
{
    detail::TextScratch scratch;
    return std::string(detail::PlainText(text, scratch));
}

std::string ChartQuality(std::string_view quality)
{
    detail::QualityScratch scratch;
    return std::string(detail::ChartQualityOf(quality, scratch));
}

}  // namespace tonvista
