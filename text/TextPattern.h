// A translated text with places to fill in, such as "line %1", split once into its fixed parts in
// UTF-8: a caller that words the same text for each of many entries appends bytes, instead of
// building a QString with arg() and converting it every time.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

class TextPattern {
public:
    TextPattern() = default;
    // TextPattern(tr("line %1"), 1): the text as arg() with that many values at once fills it, so
    // that Append(out, {"3"}) appends what tr("line %1").arg("3").toUtf8() is, "3 行目" in Japanese.
    TextPattern(const QString& text, int values);

    // Appends the text with the values in their places; values are UTF-8, as many as the pattern
    // was made for.
    void Append(std::string& out, std::array<std::string_view, 3> values = {}) const;

    // Whether the fixed parts hold no control character (C0, DEL or C1), which a line of standard
    // error would have to escape.
    bool Plain() const { return plain_; }
    // Whether a place is written "%L1", where arg() formats a number in the user's locale.
    bool LocaleNumbers() const { return localeNumbers_; }

private:
    std::vector<std::string> parts_;  // the fixed parts, one more than the places
    std::vector<int> places_;         // which value goes into each place
    bool plain_ = false;
    bool localeNumbers_ = false;
};

// IsPlainUtf8("Hirajoshi 平調子") but not ("C\x01") or ("\xff"): bytes that QString::fromUtf8 reads as
// they are, without a replacement character, and in which OnOneLine finds no control character to
// escape, so that they can be copied to a line as they are.
bool IsPlainUtf8(std::string_view text);

// IsPrintableAscii("Dm7") but not ("Dm7\t") or ("Ｄ"): characters from the space to the tilde only.
bool IsPrintableAscii(std::string_view text);
