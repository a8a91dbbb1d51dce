#include "engine/CatalogueEncoding.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <iconv.h>

#include "engine/detail/Ascii.h"

namespace tonvista::detail {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p != end) {
        p += AsciiLength({reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)});
        if (p == end) break;
        const unsigned char c = *p;
        int trailing;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the first trailing byte
        if (c >= 0xC2 && c <= 0xDF) {
            trailing = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            trailing = 2;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            trailing = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end - p <= trailing) return false;
        if (p[1] < low || p[1] > high) return false;
        for (int i = 2; i <= trailing; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
        }
        p += trailing + 1;
    }
    return true;
}

// A byte that is neither UTF-8 nor code page 932 becomes U+FFFD, so that a damaged file still
// shows where it is damaged.
std::string DecodeCp932(std::string_view text)
{
    std::string out;
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // Without the converter the ASCII part of the file is still worth keeping.
        for (char c : text) {
            if (static_cast<unsigned char>(c) < 0x80)
                out += c;
            else
                out += kReplacement;
        }
        return out;
    }
    const std::unique_ptr<void, int (*)(iconv_t)> closer(cd, iconv_close);

    out.resize(text.size() + text.size() / 2 + 16);
    char* in = const_cast<char*>(text.data());  // iconv's signature; it does not write here
    std::size_t inLeft = text.size();
    std::size_t used = 0;
    while (inLeft > 0) {
        char* outPtr = out.data() + used;
        std::size_t outLeft = out.size() - used;
        const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        used = static_cast<std::size_t>(outPtr - out.data());
        if (result != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ, or EINVAL for a lead byte cut off at the end: skip one byte only, so that an
        // ASCII byte after a stray lead byte (a line break, say) survives.
        if (out.size() - used < kReplacement.size()) out.resize(out.size() * 2);
        std::memcpy(out.data() + used, kReplacement.data(), kReplacement.size());
        used += kReplacement.size();
        ++in;
        --inLeft;
    }
    out.resize(used);
    return out;
}

}  // namespace

std::string_view AsUtf8(std::string_view fileText, std::string& decoded)
{
    if (fileText.starts_with(kByteOrderMark)) fileText.remove_prefix(kByteOrderMark.size());
    if (IsValidUtf8(fileText)) return fileText;
    decoded = DecodeCp932(fileText);
    return decoded;
}

}  // namespace tonvista::detail
