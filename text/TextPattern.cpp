#include "text/TextPattern.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "text/Utf8.h"

namespace {

// The marks that stand for the values while the places are found: characters of the Private Use
// Area, which no translation holds.
constexpr char16_t FirstMark = 0xE000;

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// How many characters from the start, eight at a time, are printable ASCII: no byte below the space
// or above the tilde in any of those words. Most texts here are ASCII all through.
std::size_t PrintableWords(std::string_view text)
{
    constexpr std::uint64_t ones = 0x0101010101010101u, highs = ones * 0x80;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        const std::uint64_t below = (word - ones * 0x20) & ~word;
        const std::uint64_t above = ((word & ~highs) + ones) | word;  // 0x7F and up
        if (((below | above) & highs) != 0) break;
    }
    return at;
}

}  // namespace

TextPattern::TextPattern(const QString& text, int values)
{
    const QString marks[3] = {QChar(FirstMark), QChar(FirstMark + 1), QChar(FirstMark + 2)};
    const bool markFree = std::none_of(text.begin(), text.end(),
                                       [](QChar c) { return c.unicode() >= FirstMark && c.unicode() < FirstMark + 3; });
    const QString filled = values == 0   ? text
                           : values == 1 ? text.arg(marks[0])
                           : values == 2 ? text.arg(marks[0], marks[1])
                                         : text.arg(marks[0], marks[1], marks[2]);
    plain_ = markFree && std::none_of(text.begin(), text.end(), [](QChar c) { return IsControl(c.unicode()); });
    localeNumbers_ = text.contains(QStringLiteral("%L"));
    QString part;
    for (const QChar c : filled) {
        if (c.unicode() >= FirstMark && c.unicode() < FirstMark + values) {
            parts_.push_back(part.toStdString());
            places_.push_back(c.unicode() - FirstMark);
            part.clear();
        } else {
            part += c;
        }
    }
    parts_.push_back(part.toStdString());
}

void TextPattern::Append(std::string& out, std::array<std::string_view, 3> values) const
{
    if (parts_.empty()) return;
    out += parts_[0];
    for (std::size_t i = 0; i < places_.size(); ++i) {
        out += values[std::size_t(places_[i])];
        out += parts_[i + 1];
    }
}

bool IsPrintableAscii(std::string_view text)
{
    return std::all_of(text.begin() + std::ptrdiff_t(PrintableWords(text)), text.end(),
                       [](char c) { return c >= 0x20 && c <= 0x7E; });
}

bool IsPlainUtf8(std::string_view text)
{
    std::size_t at = PrintableWords(text);
    while (at < text.size()) {
        char32_t c;
        const std::size_t length = Utf8SequenceLength(text.substr(at), c);
        if (length == 0) return false;
        // Byte-order marks and noncharacters are left to Qt, whatever it makes of them.
        const bool special = c == 0xFEFF || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
        if (special || IsControl(c)) return false;
        at += length;
    }
    return true;
}
