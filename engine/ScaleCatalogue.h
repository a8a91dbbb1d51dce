// The scale catalogue read from Scale.txt, and the look-up of a scale by its key ("scDorian").
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/IntervalRow.h"
#include "engine/detail/KeyIndex.h"
#include "engine/detail/ScaleIndex.h"

namespace tonvista {

class ScaleCatalogue;

namespace detail {
struct ScaleMatch;
ScaleMatch MatchScale(const ScaleCatalogue& catalogue, std::string_view key);
}  // namespace detail

// A catalogue is refused unread beyond this size: nobody writes that many scales, and a file that
// large would hold a multiple of its size in memory.
inline constexpr std::uintmax_t MaxCatalogueBytes = std::uintmax_t{64} << 20;

// The file could not be read: missing, unreadable, not a regular file, or too large.
// what() == "ファイル Scale.txt は開けません", with the file name as it was given.
class ScaleFileError : public std::runtime_error {
public:
    // Why a file is refused beyond its not opening: Unreadable says no more than the sentence.
    // DanglingLink: a symbolic link to nothing; LinkLoop: links that lead back to themselves.
    enum class Reason {
        Unreadable,
        Directory,
        NamedPipe,
        Device,
        Socket,
        NotRegular,
        TooLarge,
        DanglingLink,
        LinkLoop
    };

    explicit ScaleFileError(const std::string& fileName, Reason reason = Reason::Unreadable);

    // The file as it was given, for a caller that words the error itself.
    const std::string& FileName() const { return fileName_; }
    Reason Why() const { return reason_; }

private:
    std::string fileName_;
    Reason reason_;
};

// The lines of a catalogue, numbered from 0, with comment lines (those starting with ">") blanked
// so that line numbers stay and comment text never matches a key. Text is held as UTF-8.
class ScaleCatalogue {
public:
    ScaleCatalogue() = default;

    // FromText("scDorian\r\np1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |").Lines().size() == 2.
    // Lines break at CR LF, LF or CR; a byte-order mark is dropped; text that is not UTF-8 is
    // read as Shift-JIS (code page 932).
    static ScaleCatalogue FromText(std::string_view fileText);

    const std::vector<std::string>& Lines() const { return lines_; }

    // The whole text with every line break written as CR LF, ASCII letters lower-cased: what a key
    // is searched in. LineAt(offset) is the number of the line holding that offset of it.
    std::string_view LoweredText() const { return lowered_; }
    std::size_t LineAt(std::size_t offset) const;

    // The lines that name a scale of their own with a row under them, in order, worked out once
    // here: what fitting scales offers, by one pass over the text whatever it holds.
    const std::vector<detail::IndexedScale>& Scales() const { return scales_; }

private:
    friend detail::ScaleMatch detail::MatchScale(const ScaleCatalogue& catalogue, std::string_view key);

    std::vector<std::string> lines_;
    std::string lowered_;
    std::vector<std::size_t> lineStarts_;  // offset of each line in lowered_
    detail::KeyIndex keys_;                // where in lowered_ the keys may begin
    std::vector<detail::IndexedScale> scales_;
};

// LoadScaleCatalogue("Scale.txt") reads the file whole; throws ScaleFileError when it cannot. A named
// pipe, a device, a socket or a directory is refused at once, without waiting for a writer or
// reading a byte, and so is a file larger than MaxCatalogueBytes.
ScaleCatalogue LoadScaleCatalogue(const std::filesystem::path& file = "Scale.txt");

// What a scale look-up reports, apart from its wording, for a caller that words it in the user's
// language: a scale found by its name, a bare "sc" that asks for a name, or a key found nowhere.
struct ScaleStatus {
    enum class Kind { Named, AskForName, Undefined };
    Kind kind;
    std::size_t nameLine = 0;  // Named: the catalogue's line that holds the key
};

// StatusText(catalogue, {ScaleStatus::Kind::Named, 1}) == "Tonvista - スケール名 : scDorian" when line 1
// is "scDorian": the caption of LookupScale.
std::string StatusText(const ScaleCatalogue& catalogue, const ScaleStatus& status);

struct ScaleLookup {
    IntervalRow pattern;  // the line after the name line, exactly as the catalogue holds it
    std::string status;   // the caption to show
    bool stopHints;       // a look-up always stops the hint rotation
};

// LookupScale(catalogue, "scDor/Bb") finds the first line whose text contains "scdor" in any letter
// case and returns the line after it with the status "Tonvista - スケール名 : " and the name line.
// A key that occurs nowhere returns line 1 with the undefined-scale status.
ScaleLookup LookupScale(const ScaleCatalogue& catalogue, std::string_view key);

}  // namespace tonvista
