#include "engine/CatalogueLines.h"

#include "engine/detail/Text.h"

namespace tonvista::detail {

CatalogueLines SplitLines(std::string_view text)
{
    // Count first so that every container is allocated once, at its final size: a large
    // catalogue would otherwise hold up to twice its size in spare capacity.
    std::size_t lineCount = 0;
    std::size_t loneBreaks = 0;  // a lone CR or LF grows by one byte when written as CR LF
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++lineCount;
            ++loneBreaks;
        } else if (text[i] == '\r') {
            ++lineCount;
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            else
                ++loneBreaks;
        }
    }
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++lineCount;

    CatalogueLines split;
    split.lines.reserve(lineCount);
    split.lineStarts.reserve(lineCount);
    split.lowered.resize(text.size() + loneBreaks);
    char* lowered = split.lowered.data();
    std::size_t written = 0;

    const auto endsLine = [](char c) { return c == '\n' || c == '\r'; };
    std::size_t pos = 0;
    while (pos < text.size()) {
        split.lineStarts.push_back(written);
        // A comment is blanked rather than removed: line numbers stay, and its text never matches a
        // key. Any other line is lowered in the same pass that finds its end.
        std::size_t end = pos;
        if (text[pos] == '>') {
            while (end < text.size() && !endsLine(text[end])) ++end;
            split.lines.emplace_back();
        } else {
            for (; end < text.size() && !endsLine(text[end]); ++end) lowered[written++] = LowerAscii(text[end]);
            split.lines.emplace_back(text.substr(pos, end - pos));
        }

        if (end == text.size()) break;
        lowered[written++] = '\r';
        lowered[written++] = '\n';
        pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    split.lowered.resize(written);  // smaller than counted only where comments were blanked
    return split;
}

}  // namespace tonvista::detail
