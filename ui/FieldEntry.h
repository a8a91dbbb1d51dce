// What an entry field holds, as the window evaluated it: the text without its spaces, as the engine
// reads an entry, taken apart once for every feature that asks about it.
#pragma once

#include <string>
#include <string_view>

#include "engine/Entry.h"

class FieldEntry {
public:
    FieldEntry() = default;
    // The parts point into the entry's own text.
    FieldEntry(const FieldEntry&) = delete;
    FieldEntry& operator=(const FieldEntry&) = delete;

    // After Read("C on E"): Text() == "ConE", Parts() == SplitEntry("ConE"), IsEntry().
    void Read(std::string_view fieldText)
    {
        isEntry_ = tonvista::StartsWithNoteLetter(fieldText);
        text_.clear();
        for (const char c : fieldText)
            if (c != ' ') text_ += c;
        parts_ = tonvista::SplitEntry(text_);
    }

    const std::string& Text() const { return text_; }
    const tonvista::Entry& Parts() const { return parts_; }
    // Whether the field's text begins with a note letter, as every entry does. Any other text shows
    // the first-character error and a blank row, and the features leave it alone.
    bool IsEntry() const { return isEntry_; }

private:
    std::string text_;
    tonvista::Entry parts_;
    bool isEntry_ = false;
};
