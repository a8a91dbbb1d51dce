#include "engine/ScaleCatalogue.h"
#include "engine/ScaleSearch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/BlockSearch.h"
#include "engine/Text.h"


namespace tonvista {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

constexpr std::string_view kNamePrefix = "Tonvista - スケール名 : ";
constexpr std::string_view kAskForName = "Tonvista - scに続けてスケール名を入力 [例]DscDorian";
constexpr std::string_view kUndefined = "Tonvista - [エラー]未定義のスケールです Scale.txt参照";

using detail::LowerAscii;

struct FileCloser {
    int descriptor;
    ~FileCloser() { ::close(descriptor); }
};

ScaleFileError::Reason ReasonOf(mode_t mode) {
    using Reason = ScaleFileError::Reason;
    if (S_ISDIR(mode)) return Reason::Directory;
    if (S_ISFIFO(mode)) return Reason::NamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Reason::Device;
    if (S_ISSOCK(mode)) return Reason::Socket;
    return Reason::NotRegular;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p != end) {
        // Catalogues are mostly ASCII: step over it eight bytes at a time.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (word & 0x8080808080808080ULL) break;
            p += 8;
        }
        if (p == end) break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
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
std::string DecodeCp932(std::string_view text) {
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

ScaleFileError::ScaleFileError(const std::string& fileName, Reason reason)
    : std::runtime_error("ファイル " + fileName + " は開けません"), fileName_(fileName), reason_(reason) {}

ScaleCatalogue ScaleCatalogue::FromText(std::string_view fileText) {
    if (fileText.starts_with(kByteOrderMark)) fileText.remove_prefix(kByteOrderMark.size());
    std::string decoded;
    std::string_view text = fileText;
    if (!IsValidUtf8(text)) {
        decoded = DecodeCp932(text);
        text = decoded;
    }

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

    ScaleCatalogue catalogue;
    catalogue.lines_.reserve(lineCount);
    catalogue.lineStarts_.reserve(lineCount);
    catalogue.lowered_.resize(text.size() + loneBreaks);
    char* lowered = catalogue.lowered_.data();
    std::size_t written = 0;

    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        std::string_view line = text.substr(pos, end - pos);
        // A comment is blanked rather than removed: line numbers stay, and its text never
        // matches a key.
        if (line.starts_with('>')) line = {};

        catalogue.lineStarts_.push_back(written);
        catalogue.lines_.emplace_back(line);
        for (char c : line) lowered[written++] = LowerAscii(c);

        if (end == text.size()) break;
        lowered[written++] = '\r';
        lowered[written++] = '\n';
        pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    catalogue.lowered_.resize(written);  // smaller than counted only where comments were blanked
    catalogue.IndexKeyStarts();
    return catalogue;
}

void ScaleCatalogue::IndexKeyStarts() {
    // One "sc" in 32 bytes is about where a walk of the offsets costs as much as a scan; past
    // that the offsets would also cost memory for nothing.
    const std::string_view text = lowered_;
    const std::size_t most = text.size() / 32;
    keyStartsKept_ = text.size() <= UINT32_MAX;
    std::vector<std::uint32_t> starts;
    for (std::size_t at = text.find("sc"); keyStartsKept_ && at != std::string_view::npos;
         at = text.find("sc", at + 1)) {
        keyStartsKept_ = starts.size() < most;
        starts.push_back(static_cast<std::uint32_t>(at));
    }
    if (!keyStartsKept_ || starts.empty()) return;
    firstKeyStart_ = starts.front();

    // Grouped by the byte after "sc", in one counting pass; a start that ends the text begins
    // only the bare "sc", which firstKeyStart_ answers.
    const auto groupOf = [&](std::uint32_t at) { return static_cast<unsigned char>(text[at + 2]); };
    keyGroups_.assign(258, 0);
    std::size_t grouped = 0;
    for (const std::uint32_t at : starts) {
        if (at + 2 < text.size()) {
            ++keyGroups_[groupOf(at) + 1];
            ++grouped;
        }
    }
    for (std::size_t g = 1; g < keyGroups_.size(); ++g) keyGroups_[g] += keyGroups_[g - 1];
    keyStarts_.resize(grouped);
    std::vector<std::uint32_t> next(keyGroups_.begin(), keyGroups_.end() - 1);
    for (const std::uint32_t at : starts)
        if (at + 2 < text.size()) keyStarts_[next[groupOf(at)]++] = at;
    keyGroups_.pop_back();
    keyGroups_.shrink_to_fit();
}

std::size_t ScaleCatalogue::FindKey(std::string_view key) const {
    if (!keyStartsKept_ || !key.starts_with("sc")) return detail::FindFirst(lowered_, key);
    if (key.size() == 2 || keyGroups_.empty()) return firstKeyStart_;
    const std::size_t n = key.size();
    const char* const text = lowered_.data();
    const auto group = static_cast<unsigned char>(key[2]);
    for (std::size_t i = keyGroups_[group]; i < keyGroups_[group + 1]; ++i) {
        const std::uint32_t at = keyStarts_[i];
        if (at + n > lowered_.size()) break;  // ascending: the later ones fit less
        // Generated names share long beginnings; the last byte tells them apart sooner.
        if (text[at + n - 1] == key.back() && std::memcmp(text + at + 3, key.data() + 3, n - 3) == 0)
            return at;
    }
    return std::string_view::npos;
}

std::size_t ScaleCatalogue::LineAt(std::size_t offset) const {
    const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    return next == lineStarts_.begin() ? 0 : static_cast<std::size_t>(next - lineStarts_.begin()) - 1;
}

ScaleCatalogue LoadScaleCatalogue(const std::filesystem::path& file) {
    const std::string name = file.string();
    // Without O_NONBLOCK, opening a named pipe would wait for a writer that may never come.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        const int failure = errno;
        // A socket does not open at all; its kind still says why, as a link's does where it leads.
        struct stat status;
        if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            throw ScaleFileError(name, ReasonOf(status.st_mode));
        if (failure == ELOOP) throw ScaleFileError(name, ScaleFileError::Reason::LinkLoop);
        if (failure == ENOENT && ::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            throw ScaleFileError(name, ScaleFileError::Reason::DanglingLink);
        throw ScaleFileError(name);
    }
    const FileCloser closer{descriptor};

    // The opened file itself is judged, not the name, which may have been replaced meanwhile.
    struct stat status;
    if (::fstat(descriptor, &status) != 0) throw ScaleFileError(name);
    if (!S_ISREG(status.st_mode)) throw ScaleFileError(name, ReasonOf(status.st_mode));
    if (static_cast<std::uintmax_t>(status.st_size) > MaxCatalogueBytes)
        throw ScaleFileError(name, ScaleFileError::Reason::TooLarge);

    // Read to the end rather than to the reported size: some files (those of /proc) report none,
    // and a file may grow while it is read. The limit holds all the same.
    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 65536> chunk;
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw ScaleFileError(name);
        if (got == 0) break;
        if (content.size() + static_cast<std::size_t>(got) > MaxCatalogueBytes)
            throw ScaleFileError(name, ScaleFileError::Reason::TooLarge);
        content.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return ScaleCatalogue::FromText(content);
}

namespace detail {

ScaleMatch MatchScale(const ScaleCatalogue& catalogue, std::string_view key) {
    key = key.substr(0, key.find('/'));

    // Keys are short; a long one is rare enough to pay for its own buffer.
    std::array<char, 128> small;
    std::string large;
    char* lowered = small.data();
    if (key.size() > small.size()) {
        large.resize(key.size());
        lowered = large.data();
    }
    std::transform(key.begin(), key.end(), lowered, LowerAscii);
    const std::string_view k(lowered, key.size());

    const std::vector<std::string>& lines = catalogue.Lines();
    const std::size_t found = catalogue.FindKey(k);
    const std::size_t nameLine = found == std::string_view::npos ? 0 : catalogue.LineAt(found);

    ScaleMatch match{{}, {}, {ScaleStatus::Kind::Undefined}};
    if (nameLine + 1 < lines.size()) match.pattern = lines[nameLine + 1];
    if (found == std::string_view::npos) return match;
    if (k == "sc") {
        match.status.kind = ScaleStatus::Kind::AskForName;
    } else {
        match.status = {ScaleStatus::Kind::Named, nameLine};
        match.name = lines[nameLine];
    }
    return match;
}

std::string StatusOf(const ScaleMatch& match) {
    switch (match.status.kind) {
        case ScaleStatus::Kind::Undefined: return std::string(kUndefined);
        case ScaleStatus::Kind::AskForName: return std::string(kAskForName);
        case ScaleStatus::Kind::Named: break;
    }
    std::string status;
    status.reserve(kNamePrefix.size() + match.name.size());
    status.append(kNamePrefix).append(match.name);
    return status;
}

}  // namespace detail

std::string StatusText(const ScaleCatalogue& catalogue, const ScaleStatus& status) {
    detail::ScaleMatch match{{}, {}, status};
    if (status.kind == ScaleStatus::Kind::Named && status.nameLine < catalogue.Lines().size())
        match.name = catalogue.Lines()[status.nameLine];
    return detail::StatusOf(match);
}

ScaleLookup LookupScale(const ScaleCatalogue& catalogue, std::string_view key) {
    const detail::ScaleMatch match = detail::MatchScale(catalogue, key);
    return {std::string(match.pattern), detail::StatusOf(match), true};
}

}  // namespace tonvista
