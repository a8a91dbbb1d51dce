// The chord parser's working text without its index: a copy of the text, searched and rewritten by
// plain loops. What IndexedText must agree with, step for step.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/detail/IndexedText.h"
#include "engine/detail/Text.h"

namespace tonvista::detail {

class PlainText {
public:
    explicit PlainText(std::string_view text) : text_(text) {}

    char Front() const { return At(text_, 0); }
    std::string_view View() const { return text_; }

    bool Contains(const Needle& part) const { return text_.find(part.Text()) != std::string::npos; }

    void ReplaceAll(const Needle& from, char to) { ReplaceAll(from, std::string_view(&to, 1)); }

    // Left to right, non-overlapping, without rescanning what was put in.
    void ReplaceAll(const Needle& needle, std::string_view to)
    {
        const std::string_view from = needle.Text();
        for (std::size_t at = text_.find(from); at != std::string::npos; at = text_.find(from, at + to.size()))
            text_.replace(at, from.size(), to);
    }

    // The text is not empty.
    void SetFront(char c) { text_[0] = c; }

    // The character right after the first "omit" in any letter case, or '\0' when there is none.
    char AfterOmit() const
    {
        std::string lowered = text_;
        for (char& c : lowered) c = LowerAscii(c);
        const std::size_t at = lowered.find("omit");
        return at == std::string::npos ? '\0' : At(text_, at + 4);
    }

private:
    std::string text_;
};

}  // namespace tonvista::detail
