#include "engine/ScaleCatalogue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tonvista {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using Lines = std::vector<std::string>;

constexpr std::string_view kDorian = "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |";
constexpr std::string_view kMixolydian = "p1|  |M2|  |M3|p4|  |p5|  |M6|m7|  |";
constexpr std::string_view kSample =
    ">sample\r\n"
    "scDorian\r\n"
    "p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\r\n"
    "scMixolydian\r\n"
    "p1|  |M2|  |M3|p4|  |p5|  |M6|m7|  |\r\n";

constexpr std::string_view kAskForName = "Tonvista - scに続けてスケール名を入力 [例]DscDorian";
constexpr std::string_view kUndefined = "Tonvista - [エラー]未定義のスケールです Scale.txt参照";

std::string Named(std::string_view nameLine) { return "Tonvista - スケール名 : " + std::string(nameLine); }

struct BreakCase {
    std::string_view text;
    Lines lines;
    std::string_view lowered;
};

TEST(FromText, SplitsAtEveryKindOfLineBreak)
{
    // clang-format off
    const BreakCase cases[] = {
        {"a\r\nb",          {"a", "b"},           "a\r\nb"},
        {"a\nb",            {"a", "b"},           "a\r\nb"},
        {"a\rb",            {"a", "b"},           "a\r\nb"},
        {"a\r\nb\nc\rd",    {"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd"},
        {"a\nb\n",          {"a", "b"},           "a\r\nb\r\n"},
        {"a\rb\r",          {"a", "b"},           "a\r\nb\r\n"},
        {"a\r\nb\r\n",      {"a", "b"},           "a\r\nb\r\n"},
        {"",                {},                   ""},
        {"\n",              {""},                 "\r\n"},
        {"\r\r\n",          {"", ""},             "\r\n\r\n"},  // a lone CR, then CR LF
        {"\n\r",            {"", ""},             "\r\n\r\n"},  // LF CR is two breaks
        {"a\n\nb",          {"a", "", "b"},       "a\r\n\r\nb"},
    };
    // clang-format on
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        const ScaleCatalogue catalogue = ScaleCatalogue::FromText(c.text);
        EXPECT_EQ(catalogue.Lines(), c.lines);
        EXPECT_EQ(catalogue.LoweredText(), c.lowered);
    }
}

TEST(FromText, BlanksCommentLinesButKeepsTheirPlace)
{
    const ScaleCatalogue catalogue = ScaleCatalogue::FromText(">sample\nscDorian\n >not a comment\n>\n>scX\nend");
    EXPECT_EQ(catalogue.Lines(), (Lines{"", "scDorian", " >not a comment", "", "", "end"}));
    EXPECT_EQ(catalogue.LoweredText(), "\r\nscdorian\r\n >not a comment\r\n\r\n\r\nend");
}

TEST(FromText, LowersOnlyAsciiLettersAndKeepsTheLinesAsTheyAre)
{
    const ScaleCatalogue catalogue = ScaleCatalogue::FromText("ScDORIAN ドリアン ÄZ@[`{\n");
    EXPECT_EQ(catalogue.Lines(), (Lines{"ScDORIAN ドリアン ÄZ@[`{"}));
    EXPECT_EQ(catalogue.LoweredText(), "scdorian ドリアン Äz@[`{\r\n");
}

TEST(FromText, DropsTheByteOrderMark)
{
    const ScaleCatalogue catalogue = ScaleCatalogue::FromText("\xEF\xBB\xBFscDorian\nrow");
    EXPECT_EQ(catalogue.Lines(), (Lines{"scDorian", "row"}));
    EXPECT_EQ(catalogue.LoweredText(), "scdorian\r\nrow");
}

struct DecodeCase {
    const char* what;
    std::string_view bytes;
    Lines lines;
};

TEST(FromText, ReadsTextThatIsNotUtf8AsShiftJis)
{
    // clang-format off
    const DecodeCase cases[] = {
        {"katakana",        "scDorian \x83h\x83\x8a\x83\x41\x83\x93\r\nrow", {"scDorian ドリアン", "row"}},
        {"trail byte 0x5C", "\x83\x5C\\",                                    {"ソ\\"}},
        {"half-width kana", "\xB1\xB2",                                      {"ｱｲ"}},
        // Not a UTF-8 sequence, so the whole text is Shift-JIS, where both bytes are kana.
        {"overlong UTF-8",  "\xC0\xAF",                                      {"ﾀｯ"}},
        // A comment written in Shift-JIS is still a comment.
        {"comment",         ">\x83h\nsc",                                    {"", "sc"}},
    };
    // clang-format on
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScaleCatalogue::FromText(c.bytes).Lines(), c.lines);
    }
}

TEST(FromText, ShowsBytesThatFitNoEncodingAsReplacementCharacters)
{
    // clang-format off
    const DecodeCase cases[] = {
        {"undefined byte",          "sc\x80x\n\xFF",      {"sc\uFFFDx", "\uFFFD"}},
        {"next to good Shift-JIS",  "\x83h\xA0",          {"ド\uFFFD"}},
        {"lead byte before a LF",   "a\x83\nb",           {"a\uFFFD", "b"}},
        {"lead byte at the end",    "a\x83",              {"a\uFFFD"}},
        {"after a byte-order mark", "\xEF\xBB\xBF\xFDx",  {"\uFFFDx"}},
    };
    // clang-format on
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScaleCatalogue::FromText(c.bytes).Lines(), c.lines);
    }
}

TEST(FromText, KeepsNulBytesAsOrdinaryCharacters)
{
    const ScaleCatalogue catalogue = ScaleCatalogue::FromText("sc\0X\n\0\n"sv);
    EXPECT_EQ(catalogue.Lines(), (Lines{"sc\0X"s, "\0"s}));
    EXPECT_EQ(catalogue.LoweredText(), "sc\0x\r\n\0\r\n"sv);
    EXPECT_EQ(LookupScale(catalogue, "SC\0x"sv).status, Named("sc\0X"s));
}

TEST(FromText, HoldsVeryLongLinesWhole)
{
    const std::string filler(100000, 'x');
    const std::string text = filler + "scLong\n" + std::string(kDorian) + "\n" + filler;
    const ScaleCatalogue catalogue = ScaleCatalogue::FromText(text);
    ASSERT_EQ(catalogue.Lines().size(), 3u);
    EXPECT_EQ(catalogue.Lines()[0].size(), 100006u);
    EXPECT_EQ(catalogue.Lines()[2], filler);

    const ScaleLookup lookup = LookupScale(catalogue, "SCLONG");
    EXPECT_EQ(lookup.pattern, kDorian);
    EXPECT_EQ(lookup.status, Named(filler + "scLong"));
}

TEST(LineAt, CountsTheLineBreakWithTheLineItEnds)
{
    const ScaleCatalogue catalogue = ScaleCatalogue::FromText("ab\ncd\ref");
    ASSERT_EQ(catalogue.LoweredText(), "ab\r\ncd\r\nef");
    //                               a  b  CR LF c  d  CR LF e  f
    constexpr std::size_t kLines[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2};
    for (std::size_t offset = 0; offset < std::size(kLines); ++offset) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(catalogue.LineAt(offset), kLines[offset]);
    }
}

struct LookupCase {
    std::string_view key;
    std::string_view pattern;
    std::string status;
};

TEST(LookupScale, FindsTheSampleCatalogueScales)
{
    const ScaleCatalogue catalogue = ScaleCatalogue::FromText(kSample);
    // clang-format off
    const LookupCase cases[] = {
        {"scDorian",     kDorian,     Named("scDorian")},
        {"SCDORIAN",     kDorian,     Named("scDorian")},
        {"scDor",        kDorian,     Named("scDorian")},
        {"scDorian/Bb",  kDorian,     Named("scDorian")},
        {"scDorian/",    kDorian,     Named("scDorian")},
        {"scMixolydian", kMixolydian, Named("scMixolydian")},
        {"ScMiXo/F#/G",  kMixolydian, Named("scMixolydian")},
        {"sc",           kDorian,     std::string(kAskForName)},
        {"SC/Bb",        kDorian,     std::string(kAskForName)},
        // Not found: line 1 comes back, though it is a name and not a row.
        {"scLydian",     "scDorian",  std::string(kUndefined)},
        {"sample",       "scDorian",  std::string(kUndefined)},  // only in the blanked comment
        {"",             "scDorian",  std::string(kUndefined)},
        {"/Bb",          "scDorian",  std::string(kUndefined)},
    };
    // clang-format on
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.key)));
        const ScaleLookup lookup = LookupScale(catalogue, c.key);
        EXPECT_EQ(lookup.pattern, c.pattern);
        EXPECT_EQ(lookup.status, c.status);
        EXPECT_TRUE(lookup.stopHints);
    }
}

// The text is scanned a block of bytes at a time, or only at the places that hold "sc" where they
// are few: either way a key is found at every offset from a block's edge up to the very end of the
// text, among near misses that share its first and last byte.
TEST(LookupScale, FindsTheKeyAtAnyOffsetUpToTheEndOfTheText)
{
    struct SearchCase {
        const char* what;
        std::string_view filler;
        std::string_view key;
    };
    // clang-format off
    constexpr SearchCase kCases[] = {
        {"near misses",     "sb", "sxab"},
        {"few key starts",  "sb", "scab"},
        {"many key starts", "sc", "scab"},
    };
    // clang-format on
    for (const SearchCase& c : kCases) {
        SCOPED_TRACE(c.what);
        std::string missing(c.key);
        missing.back() = 'X';
        std::string upper(c.key);
        for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
        for (std::size_t length = c.key.size(); length <= 100; ++length) {
            for (std::size_t at = 0; at + c.key.size() <= length; ++at) {
                std::string line;
                while (line.size() < length) line += c.filler;
                line.resize(length);
                line.replace(at, c.key.size(), upper);
                SCOPED_TRACE(line);
                const ScaleCatalogue catalogue = ScaleCatalogue::FromText("row 0\n" + line);
                ASSERT_EQ(LookupScale(catalogue, c.key).status, Named(line));
                ASSERT_EQ(LookupScale(catalogue, missing).status, kUndefined);
            }
        }
    }
}

// What a look-up must find, by the plainest means: the first place of the lowered key in the
// lowered text, whatever index the catalogue keeps to get there sooner.
ScaleLookup PlainLookup(const ScaleCatalogue& catalogue, std::string_view key)
{
    std::string lowered(key.substr(0, key.find('/')));
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::size_t found = catalogue.LoweredText().find(lowered);
    const Lines& lines = catalogue.Lines();
    const std::size_t nameLine = found == std::string_view::npos ? 0 : catalogue.LineAt(found);
    ScaleLookup plain{{}, {}, true};
    if (nameLine + 1 < lines.size()) plain.pattern = lines[nameLine + 1];
    ScaleStatus status{ScaleStatus::Kind::Undefined};
    if (found != std::string_view::npos)
        status = lowered == "sc" ? ScaleStatus{ScaleStatus::Kind::AskForName}
                                 : ScaleStatus{ScaleStatus::Kind::Named, nameLine};
    plain.status = StatusText(catalogue, status);
    return plain;
}

// Random catalogues whose names share beginnings, endings and all but one byte, some with few "sc"
// in their text (where the catalogue walks its index of them) and some with many (where it scans),
// looked up with keys cut from their own names, with one byte changed, in other letter cases and
// with a root after a slash.
TEST(LookupScale, FindsWhatAPlainSearchOfTheLoweredTextFinds)
{
    std::mt19937 random(20261224);
    const auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
    constexpr std::string_view kLetters = "abdDxX/ s";
    for (int round = 0; round < 400; ++round) {
        const bool dense = round % 2 == 1;
        std::string text;
        std::vector<std::size_t> nameStarts;
        const int scales = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < scales; ++i) {
            if (random() % 5 == 0) text += ">scab comment\n";
            nameStarts.push_back(text.size());
            text += random() % 3 == 0 ? "SC" : "sc";
            const std::size_t length = random() % 6;
            for (std::size_t j = 0; j < length; ++j) text += pick(kLetters);
            text += '\n';
            text += dense ? std::string("scsc") : std::string(kDorian);
            text += random() % 4 == 0 ? "\r\n" : "\n";
        }
        const ScaleCatalogue catalogue = ScaleCatalogue::FromText(text);
        SCOPED_TRACE(text);
        for (int k = 0; k < 40; ++k) {
            // A key cut from a name, from its "sc" on, at most a few bytes past the name's end.
            const std::size_t start = nameStarts[random() % nameStarts.size()];
            std::string key = text.substr(start, 2 + random() % 8);
            while (key.find_first_of("\r\n") != std::string::npos) key.pop_back();
            if (key.size() > 2 && random() % 3 == 0) key[2 + random() % (key.size() - 2)] = pick(kLetters);
            for (char& c : key)
                if (random() % 4 == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (random() % 6 == 0) key += "/Bb";
            SCOPED_TRACE(key);
            const ScaleLookup want = PlainLookup(catalogue, key);
            const ScaleLookup got = LookupScale(catalogue, key);
            ASSERT_EQ(got.status, want.status);
            ASSERT_EQ(got.pattern, want.pattern);
        }
    }
}

TEST(LookupScale, TakesTheFirstOccurrenceEvenInsideALongerName)
{
    const ScaleCatalogue catalogue = ScaleCatalogue::FromText("scDorianb2\nrow one\nscDorian\nrow two\n");
    const ScaleLookup lookup = LookupScale(catalogue, "scDorian");
    EXPECT_EQ(lookup.pattern, "row one");
    EXPECT_EQ(lookup.status, Named("scDorianb2"));
}

TEST(LookupScale, ShowsTheNameLineWithItsCaseAndDescription)
{
    const ScaleCatalogue catalogue =
        ScaleCatalogue::FromText("\nXX scDorian  ドリアン Dorian mode\n" + std::string(kDorian));
    const ScaleLookup lookup = LookupScale(catalogue, "scdorian");
    EXPECT_EQ(lookup.pattern, kDorian);
    EXPECT_EQ(lookup.status, Named("XX scDorian  ドリアン Dorian mode"));
}

TEST(LookupScale, GivesAnEmptyPatternWhenNoLineFollows)
{
    // clang-format off
    const LookupCase cases[] = {
        {"scEnd",   "", Named("scEnd")},            // the name line is the last line
        {"scOther", "", std::string(kUndefined)},   // line 1 does not exist either
    };
    // clang-format on
    const ScaleCatalogue catalogue = ScaleCatalogue::FromText("scEnd\n");
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        const ScaleLookup lookup = LookupScale(catalogue, c.key);
        EXPECT_EQ(lookup.pattern, c.pattern);
        EXPECT_EQ(lookup.status, c.status);
    }
}

TEST(LookupScale, AnswersEveryKeyWithTheUndefinedStatusInAnEmptyCatalogue)
{
    for (std::string_view key : {"sc"sv, "scDorian"sv, ""sv}) {
        SCOPED_TRACE(std::string(key));
        const ScaleLookup lookup = LookupScale(ScaleCatalogue::FromText(""), key);
        EXPECT_EQ(lookup.pattern, "");
        EXPECT_EQ(lookup.status, kUndefined);
        EXPECT_TRUE(lookup.stopHints);
    }
}

TEST(LookupScale, ReadsRowsOfAnotherLengthAsTheyStand)
{
    const ScaleCatalogue catalogue =
        ScaleCatalogue::FromText("scShort\np1|  |M2\nscLong\n" + std::string(kDorian) + "XX|");
    EXPECT_EQ(LookupScale(catalogue, "scShort").pattern, "p1|  |M2");
    EXPECT_EQ(LookupScale(catalogue, "scLong").pattern, std::string(kDorian) + "XX|");
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::string name = (std::filesystem::temp_directory_path() / "tonvista-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = name;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::permissions(path_ / "Scale.txt", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(std::string_view bytes) const
    {
        const std::filesystem::path file = path_ / "Scale.txt";
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    std::filesystem::path path_;
};

// The message of the error the load throws, or "" when it loads.
std::string LoadError(const std::filesystem::path& file)
{
    try {
        LoadScaleCatalogue(file);
    } catch (const ScaleFileError& error) {
        return error.what();
    }
    return "";
}

// Restores the working folder however the test leaves.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder) : before_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(before_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path before_;
};

TEST(LoadScaleCatalogue, ReadsTheWholeFileAsBytes)
{
    const TempFolder folder;
    const std::filesystem::path file = folder.Write(">comment\r\nscDorian \x83h\x83\x8a\x83\x41\x83\x93\r\n" +
                                                    std::string(kDorian) + "\r\nsc\0nul\r\n"s);
    const ScaleCatalogue catalogue = LoadScaleCatalogue(file);
    EXPECT_EQ(catalogue.Lines(), (Lines{"", "scDorian ドリアン", std::string(kDorian), "sc\0nul"s}));
    EXPECT_EQ(LookupScale(catalogue, "scDorian").status, Named("scDorian ドリアン"));
}

TEST(LoadScaleCatalogue, ReadsScaleTxtInTheWorkingFolderByDefault)
{
    const TempFolder folder;
    const WorkingFolder inside(folder.Path());
    // The name as the program gave it, not made absolute.
    EXPECT_EQ(LoadError("Scale.txt"), "ファイル Scale.txt は開けません");

    folder.Write(kSample);
    ScaleCatalogue catalogue;
    EXPECT_NO_THROW(catalogue = LoadScaleCatalogue());
    EXPECT_EQ(catalogue.Lines().size(), 5u);
}

TEST(LoadScaleCatalogue, ReportsAFileItCannotReadByTheNameItWasGiven)
{
    const TempFolder folder;
    struct ErrorCase {
        const char* what;
        std::filesystem::path file;
    };
    // clang-format off
    const ErrorCase cases[] = {
        {"missing",    folder.Path() / "Missing.txt"},
        {"relative",   "no-such-folder/../Scale.txt"},
        {"directory",  folder.Path()},
        {"read fails", "/proc/self/mem"},  // opens, but reading offset 0 is refused
    };
    // clang-format on
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadError(c.file), "ファイル " + c.file.string() + " は開けません");
    }
}

// The reason the load gives for refusing the file; Unreadable also when it loads.
ScaleFileError::Reason LoadRefusal(const std::filesystem::path& file)
{
    try {
        LoadScaleCatalogue(file);
    } catch (const ScaleFileError& error) {
        EXPECT_EQ(error.what(), "ファイル " + file.string() + " は開けません");
        EXPECT_EQ(error.FileName(), file.string());
        return error.Why();
    }
    ADD_FAILURE() << file << " loaded";
    return ScaleFileError::Reason::Unreadable;
}

// A socket file that no one listens on, as a program that died leaves one behind.
void MakeSocketFile(const std::filesystem::path& path)
{
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(listener);
}

// What is not a regular file is refused at once, with its kind: a pipe without a writer would block
// a plain open for good, and /dev/zero would never end.
TEST(LoadScaleCatalogue, RefusesWhatIsNotARegularFileAtOnce)
{
    using Reason = ScaleFileError::Reason;
    const TempFolder folder;
    const std::filesystem::path pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path zero = folder.Path() / "zero";
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::filesystem::path socketFile = folder.Path() / "socket";
    MakeSocketFile(socketFile);
    const std::filesystem::path dangling = folder.Path() / "dangling";
    std::filesystem::create_symlink(folder.Path() / "Missing.txt", dangling);
    const std::filesystem::path loop = folder.Path() / "loop";
    std::filesystem::create_symlink(folder.Path() / "loop2", loop);
    std::filesystem::create_symlink(loop, folder.Path() / "loop2");

    struct RefusalCase {
        const char* what;
        std::filesystem::path file;
        Reason reason;
    };
    // clang-format off
    const RefusalCase cases[] = {
        {"named pipe, no writer",  pipe,           Reason::NamedPipe},
        {"link to /dev/zero",      zero,           Reason::Device},
        {"empty device",           "/dev/null",    Reason::Device},
        {"socket",                 socketFile,     Reason::Socket},
        {"directory",              folder.Path(),  Reason::Directory},
        {"missing",                folder.Path() / "Missing.txt", Reason::Unreadable},
        {"link to nothing",        dangling,       Reason::DanglingLink},
        {"links in a loop",        loop,           Reason::LinkLoop},
        {"a loop on the way",      loop / "Scale.txt", Reason::LinkLoop},
    };
    // clang-format on
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto loading = std::async(std::launch::async, [&] { return LoadRefusal(c.file); });
        if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // A writer that comes and goes lets a blocked reader see the end of the file.
            const int writer = open(c.file.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) close(writer);
            ADD_FAILURE() << "the load waited";
        }
        EXPECT_EQ(loading.get(), c.reason);
    }
}

// The size is judged before reading: a sparse file takes no room on the disk but would in memory.
TEST(LoadScaleCatalogue, RefusesAFileLargerThanTheLimit)
{
    const TempFolder folder;
    const std::filesystem::path file = folder.Write(kSample);
    std::filesystem::resize_file(file, MaxCatalogueBytes + 1);
    EXPECT_EQ(LoadRefusal(file), ScaleFileError::Reason::TooLarge);
}

TEST(LoadScaleCatalogue, ReportsAFileWithoutReadPermission)
{
    if (geteuid() == 0) GTEST_SKIP() << "root reads the file whatever its mode";
    const TempFolder folder;
    const std::filesystem::path file = folder.Write(kSample);
    ASSERT_EQ(chmod(file.c_str(), 0), 0);
    EXPECT_EQ(LoadError(file), "ファイル " + file.string() + " は開けません");
}

}  // namespace
}  // namespace tonvista
