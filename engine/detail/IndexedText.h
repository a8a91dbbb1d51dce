// The chord parser's working text: the text it tests and rewrites, kept with an index of where
// each character that a rule looks for stands, so that a test for a text is a few shifts and ands.
//
// What a rule writer must know: every character of a text the parser looks for or replaces
// (a Needle) must be one of kIndexed. A needle with another character does not compile; add the
// character to kIndexed. PlainText (engine/detail/PlainText.h) does the same by plain searches, and a
// test holds the two together.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "engine/detail/Text.h"

namespace tonvista::detail {

// The characters whose positions the working text keeps: those of every text the parser looks
// for or replaces, and the "o" of "omit".
inline constexpr std::string_view kIndexed = "-+#bn13579M6su42agdimoO";
inline constexpr std::size_t kSlots = kIndexed.size() + 1;  // slot 0 collects every other character

// Each byte's slot: its place in kIndexed plus one, or 0.
inline constexpr auto kSlotOf = [] {
    std::array<std::uint8_t, 256> slot{};
    for (std::size_t i = 0; i < kIndexed.size(); ++i)
        slot[static_cast<unsigned char>(kIndexed[i])] = static_cast<std::uint8_t>(i + 1);
    return slot;
}();

constexpr std::uint8_t SlotOf(char c) { return kSlotOf[static_cast<unsigned char>(c)]; }

// A text the parser looks for, of one to four characters of kIndexed (another does not compile),
// with their slots worked out when it is compiled.
class Needle {
public:
    static constexpr std::size_t kLongest = 4;

    consteval Needle(const char* text) : text_(text)
    {
        if (text_.empty() || text_.size() > kLongest) throw "a needle has one to four characters";
        for (std::size_t i = 0; i < kLongest; ++i) {
            // Past its end a needle repeats its first character, which narrows nothing: every
            // test is then the same four terms.
            const bool past = i >= text_.size();
            slots_[i] = SlotOf(text_[past ? 0 : i]);
            offsets_[i] = past ? 0 : static_cast<std::uint8_t>(i);
            if (slots_[i] == 0) throw "a needle's characters are in kIndexed";
        }
    }

    std::string_view Text() const { return text_; }
    std::uint8_t Slot(std::size_t i) const { return slots_[i]; }
    std::uint8_t Offset(std::size_t i) const { return offsets_[i]; }

private:
    std::string_view text_;
    std::array<std::uint8_t, kLongest> slots_{};
    std::array<std::uint8_t, kLongest> offsets_{};
};

// The working text. It is read where it lies until it first changes; a change writes the new text
// into the half of a room on the stack that does not hold the current one. While it is at most
// kIndexedLength characters long, it keeps for each character of kIndexed the set of positions where
// that character stands; a longer text is searched plainly.
class IndexedText {
public:
    static constexpr std::size_t kIndexedLength = 32;

    explicit IndexedText(std::string_view text) : text_(text) { Index(); }
    IndexedText(const IndexedText&) = delete;
    IndexedText& operator=(const IndexedText&) = delete;

    char Front() const { return At(text_, 0); }
    std::string_view View() const { return text_; }

    // Inline, so that the needle's slots and offsets fold into the code.
    [[gnu::always_inline]] bool Contains(const Needle& part) const
    {
        if (!indexed_) return Search(part.Text());
        // Where the first character stands, narrowed to where each further one follows it.
        const Positions starts = index_[part.Slot(0)] & index_[part.Slot(1)] >> part.Offset(1) &
                                 index_[part.Slot(2)] >> part.Offset(2) & index_[part.Slot(3)] >> part.Offset(3);
        return starts != 0;
    }

    // The changes are tested for inline, where their needles fold, and made out of line.
    [[gnu::always_inline]] void ReplaceAll(const Needle& from, char to)
    {
        if (Contains(from)) Replace(from.Text(), std::string_view(&to, 1));
    }

    // Left to right, non-overlapping, without rescanning what was put in.
    [[gnu::always_inline]] void ReplaceAll(const Needle& needle, std::string_view to)
    {
        if (Contains(needle)) Replace(needle.Text(), to);
    }

    void SetFront(char c)
    {
        Writer out(Spare(), index_);
        out.Put(c);
        for (char rest : text_.substr(1)) out.Put(rest);
        Take(out);
    }

    // The character right after the first "omit" in any letter case, or '\0' when there is none.
    char AfterOmit() const
    {
        if (indexed_ && (index_[SlotOf('o')] | index_[SlotOf('O')]) == 0) return '\0';
        constexpr std::string_view omit = "omit";
        for (std::size_t at = 0; at + omit.size() < text_.size(); ++at) {
            std::size_t i = 0;
            while (i < omit.size() && LowerAscii(text_[at + i]) == omit[i]) ++i;
            if (i == omit.size()) return text_[at + omit.size()];
        }
        return '\0';
    }

private:
    using Positions = std::uint32_t;  // a bit for each position
    using Places = std::array<Positions, kSlots>;
    static_assert(kIndexedLength == std::numeric_limits<Positions>::digits);

    // A plain assignment of an empty index compiles to "rep stos" here, which costs more than
    // indexing a short text; a copy of a constant compiles to a few vector stores.
    static void Clear(Places& index)
    {
        static constexpr Places kEmpty{};
        std::memcpy(index.data(), kEmpty.data(), sizeof index);
    }

    // Writes a new text and indexes it as it goes; its pointer and length stay in registers.
    class Writer {
    public:
        Writer(char* out, Places& index) : out_(out), index_(index) { Clear(index_); }

        void Put(char c)
        {
            if (length_ < kIndexedLength) index_[SlotOf(c)] |= Positions{1} << length_;
            out_[length_++] = c;
        }

        std::string_view Written() const { return {out_, length_}; }

    private:
        char* out_;
        std::size_t length_ = 0;
        Places& index_;
    };

    char* Spare()
    {
        if (room_ == nullptr) {
            // The text only shrinks until the natural tensions are marked, which puts at most one
            // "n" before each of its characters: twice its length now is room enough.
            half_ = 2 * text_.size();
            room_ = scratch_.Room(2 * half_);
        }
        return room_ + next_ * half_;
    }

    void Take(const Writer& written)
    {
        text_ = written.Written();
        indexed_ = text_.size() <= kIndexedLength;
        next_ ^= 1;
    }

    [[gnu::always_inline]] void Replace(std::string_view from, std::string_view to)
    {
        const std::string_view text = text_;
        const char first = from[0];
        Writer out(Spare(), index_);
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] == first && StartsWith(From(text, i), from)) {
                for (char c : to) out.Put(c);
                i += from.size();
            } else {
                out.Put(text[i++]);
            }
        }
        Take(out);
    }

    void Index()
    {
        indexed_ = text_.size() <= kIndexedLength;
        if (!indexed_) return;
        Clear(index_);
        for (std::size_t i = 0; i < text_.size(); ++i) index_[SlotOf(text_[i])] |= Positions{1} << i;
    }

    [[gnu::noinline]] bool Search(std::string_view part) const { return Find(text_, part) != std::string_view::npos; }

    std::string_view text_;
    Places index_;
    bool indexed_ = false;
    Scratch<128> scratch_;
    char* room_ = nullptr;
    std::size_t half_ = 0;
    std::size_t next_ = 0;  // the half the next change writes into
};

}  // namespace tonvista::detail
