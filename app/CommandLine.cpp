#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include "app/Display.h"
#include "app/Quoting.h"
#include "engine/CatalogueCheck.h"
#include "engine/ChartSpelling.h"
#include "engine/ChordReading.h"
#include "engine/Entry.h"
#include "engine/Evaluation.h"
#include "engine/IntervalRow.h"
#include "engine/ScaleCatalogue.h"
#include "engine/Theory.h"
#include "text/CatalogueSearch.h"
#include "text/FileNames.h"
#include "text/ReadingTexts.h"
#include "text/StatusTexts.h"
#include "text/TextPattern.h"
#include "text/Translations.h"

using namespace tonvista;

namespace {

// Qt's parser writes these texts of its own into the help and its errors; naming them here brings
// them into our translation, so that the whole help reads in one language.
// clang-format off
[[maybe_unused]] constexpr const char* ParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};
// clang-format on

constexpr int ExitBadCommandLine = 2;
constexpr int ExitCatalogueUnreadable = 1;
constexpr int ExitOutputLost = 1;
constexpr int ExitInputLost = 1;
constexpr int ExitNoDisplay = 1;
constexpr int ExitEntryUnreadable = 1;
constexpr int MaxLength = 29;

class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CommandLine();

    // Reads the arguments; false with the reason in Error() when they are wrong.
    bool Parse(const QStringList& arguments);
    QString Error() const { return error_; }

    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption catalogue;
    QCommandLineOption print;
    QCommandLineOption names;
    QCommandLineOption length;
    QCommandLineOption lowNote;

    int Length() const { return length_; }
    const std::string& LowNote() const { return lowNote_; }

private:
    QString error_;
    int length_ = 12;
    std::string lowNote_ = "C";
};

CommandLine::CommandLine()
    : help({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help and exit.")),
      version(QStringLiteral("version"), tr("Show the version and exit.")),
      catalogue(QStringLiteral("catalogue"),
                tr("Read the scales from <file> instead of the first Scale.txt found in the working folder, "
                   "in ~/.local/share/tonvista or in the system's data folders."),
                tr("file")),
      print(QStringLiteral("print"),
            tr("Print the row of each entry instead of opening the window. With no entries, or with - "
               "alone, read them from standard input, one per line. Exit 1 when an entry cannot be read.")),
      names(QStringLiteral("names"),
            tr("Print the other names of each entry, as F2 writes them into the log, instead of opening the "
               "window. With no entries, or with - alone, read them from standard input, one per line.")),
      length(QStringLiteral("length"), tr("With --print, show <cells> cells, 1 to 29 (default 12)."), tr("cells")),
      lowNote(QStringLiteral("low-note"), tr("With --print, start the display at <note> (default C)."), tr("note"))
{
    parser.setApplicationDescription(
        tr("Shows the intervals of chord symbols and scales on a bar of semitone cells: in its window, or "
           "as text with --print."));
    parser.addOptions({help, version, catalogue, print, names, length, lowNote});
    parser.addPositionalArgument(QStringLiteral("entries"),
                                 tr("Chord symbols or scale requests to print, such as Dm7 or DscDorian."),
                                 tr("[entry...]"));
}

// A note letter, with its "#" or "b": what the low-note slider shows, flats included.
bool IsNote(const QString& text)
{
    const auto letter = [](QChar c) { return (c >= u'A' && c <= u'G') || (c >= u'a' && c <= u'g'); };
    return (text.size() == 1 && letter(text[0])) ||
           (text.size() == 2 && letter(text[0]) && (text[1] == u'#' || text[1] == u'b'));
}

bool CommandLine::Parse(const QStringList& arguments)
{
    if (!parser.parse(arguments)) {
        error_ = parser.errorText();
        return false;
    }
    if (parser.isSet(help) || parser.isSet(version)) return true;
    if (parser.isSet(catalogue) && parser.value(catalogue).isEmpty()) {
        error_ = tr("--catalogue needs the name of a file.");
        return false;
    }
    if (parser.isSet(print) && parser.isSet(names)) {
        error_ = tr("--print and --names go one at a time.");
        return false;
    }
    if (!parser.isSet(print)) {
        if (!parser.isSet(names) && !parser.positionalArguments().isEmpty()) {
            error_ =
                tr("Entries are read only with --print or --names: %1").arg(parser.positionalArguments().join(u' '));
            return false;
        }
        if (parser.isSet(length) || parser.isSet(lowNote)) {
            error_ = tr("--length and --low-note go with --print.");
            return false;
        }
        return true;
    }
    if (parser.isSet(length)) {
        bool number = false;
        length_ = parser.value(length).toInt(&number);
        if (!number || length_ < 1 || length_ > MaxLength) {
            error_ = tr("--length takes a number from 1 to 29, not \"%1\".").arg(parser.value(length));
            return false;
        }
    }
    if (parser.isSet(lowNote)) {
        const QString note = parser.value(lowNote);
        if (!IsNote(note)) {
            error_ = tr("--low-note takes a note such as C, F# or Bb, not \"%1\".").arg(note);
            return false;
        }
        lowNote_ = note.toUpper().toStdString();
        if (lowNote_.size() == 2 && lowNote_[1] == 'B') lowNote_[1] = 'b';
    }
    return true;
}

// The line and its line break in one write, even to the unbuffered standard error.
void WriteLine(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

// Whether someone can see how rows and statuses follow each other: standard output and standard
// error go to the same file or pipe, or both to terminals. Rows and statuses in different places
// show no order, and neither does /dev/null, a device that keeps nothing.
bool OutputsInterleave()
{
    const bool terminals = isatty(STDOUT_FILENO) && isatty(STDERR_FILENO);
    struct stat out {
    }, err{};
    if (terminals || fstat(STDOUT_FILENO, &out) != 0 || fstat(STDERR_FILENO, &err) != 0) return terminals;
    return out.st_dev == err.st_dev && out.st_ino == err.st_ino && !S_ISCHR(out.st_mode);
}

// The message on one line whatever the arguments it quotes hold.
QString OnOneLineOfArguments(const QString& text)
{
    static const QStringList arguments = QCoreApplication::arguments();
    return OnOneLine(text, arguments);
}

// A message on standard error, on one line.
void Say(const QString& text) { WriteLine(stderr, OnOneLineOfArguments(text)); }

// Where an entry came from, for the standard-error lines about it: "line 3" of standard input or
// "argument 2" of the command line. Worded only when a line about the entry is written: most
// entries have none.
struct EntryPlace {
    bool fromInput;
    qsizetype number;

    static QString LineWords() { return CommandLine::tr("line %1"); }
    static QString ArgumentWords() { return CommandLine::tr("argument %1"); }
    QString Words() const { return (fromInput ? LineWords() : ArgumentWords()).arg(number); }
};

QString FirstCharacterWords() { return CommandLine::tr("start with the root note, A to G"); }

// A standard-error line about one entry: "tonvista: line 3: H7: start with the root note, A to G".
// A window caption loses its "Tonvista - ", which the line's own "tonvista:" stands for.
QString EntryStatus(const EntryPlace& place, std::string_view entry, QString text)
{
    if (const QString caption = QStringLiteral("Tonvista - "); text.startsWith(caption)) text.remove(0, caption.size());
    return QStringLiteral("tonvista: %1: %2: %3")
        .arg(place.Words(), QString::fromUtf8(entry.data(), qsizetype(entry.size())), text);
}

// A line of standard input without the spaces and tabs around it.
std::string_view Trimmed(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// Prints entries as the window shows them: the row cut to the chosen stretch, two spaces, the entry
// as given; or, for --names, the entry's other names as F2 logs them ("C6 = Am7/C"). Status texts go
// to standard error, in the user's language, each naming its entry and where it came from, so that a
// pipe gets rows or names only. Both are buffered; only where their order can be seen does each
// status wait for the rows before it.
class Printer {
public:
    Printer(const ScaleCatalogue& catalogue, const std::string& lowNote, int length, bool names)
        : catalogue_(catalogue),
          lowNote_(lowNote),
          length_(length),
          lowCell_(NoteIndex(lowNote)),
          names_(names),
          keepOrder_(OutputsInterleave()),
          lineWords_(EntryPlace::LineWords(), 1),
          argumentWords_(EntryPlace::ArgumentWords(), 1),
          firstCharacter_(FirstCharacterWords(), 0)
    {
        wordsPlain_ = lineWords_.Plain() && argumentWords_.Plain() && !lineWords_.LocaleNumbers() &&
                      !argumentWords_.LocaleNumbers() && firstCharacter_.Plain() && scaleCaptions_.Plain() &&
                      readingCaptions_.Plain();
        out_.reserve(BufferSize + 256);
        err_.reserve(BufferSize + 256);
    }
    ~Printer() { Flush(); }

    // False once a write to standard output has failed: nothing after it would reach the reader.
    bool Writing() const { return !std::ferror(stdout); }

    // Before input that is not there yet is waited for: what was answered so far reaches a reader
    // who sends one line and waits for its row.
    void Idle() { Flush(); }

    void NoteNames()
    {
        out_ += WindowRow(NoteNameRow, lowNote_, length_);
        out_ += '\n';
    }

    // False when the entry could not be read; its line is printed all the same.
    bool Entry(std::string_view entry, const EntryPlace& place)
    {
        // An entry of other characters than printable ASCII is worded through QString, as the window
        // words it, and so is every entry while a text of the user's language would need escaping.
        if (names_ || !wordsPlain_ || !IsPrintableAscii(entry)) return WordedEntry(entry, place);
        // The plain forms of an ASCII text are the text itself.
        if (!StartsWithNoteLetter(entry)) {
            Line(BlankRow, entry, Quoting::None);
            caption_.clear();
            firstCharacter_.Append(caption_);
            CaptionStatus(place, entry);
            return false;
        }
        const EvaluationInPlace evaluation = EvaluateInPlace(catalogue_, entry);
        Line(evaluation.Row(), entry, Quoting::None);
        for (std::size_t i = 0; i < evaluation.statusCount; ++i) {
            caption_.clear();
            if (scaleCaptions_.Append(caption_, catalogue_, evaluation.statuses[i]))
                CaptionStatus(place, entry);
            else
                Status(EntryStatus(place, entry, StatusTexts::Scale(catalogue_, evaluation.statuses[i])));
        }
        // How a lead-sheet spelling or a convention was read, as the window's caption says it.
        if (evaluation.mayBeRead) {
            if (const ChordReading reading = ReadChordText(entry); reading.said) {
                caption_.clear();
                if (readingCaptions_.Append(caption_, entry, reading))
                    CaptionStatus(place, entry);
                else
                    Status(EntryStatus(place, entry,
                                       ReadingTexts::Caption(QString::fromStdString(std::string(entry)), reading)));
            }
        }
        return true;
    }

private:
    static constexpr std::size_t BufferSize = 1 << 16;

    // Entry through the texts as QString words them, for every kind of entry and text.
    bool WordedEntry(std::string_view entry, const EntryPlace& place)
    {
        const WordedEvaluation evaluation = EvaluateEntry(catalogue_, entry);
        if (!names_)
            Line(evaluation.row, entry);
        else if (evaluation.error.isEmpty())
            NamesLine(entry, OtherNames(catalogue_, entry));
        else
            NamesLine(entry, {});
        if (!evaluation.error.isEmpty()) {
            Status(EntryStatus(place, entry, FirstCharacterWords()));
            return false;
        }
        for (const QString& status : evaluation.statuses) Status(EntryStatus(place, entry, status));
        if (const ChordReading reading = ReadChordText(entry); reading.said)
            Status(
                EntryStatus(place, entry, ReadingTexts::Caption(QString::fromStdString(std::string(entry)), reading)));
        return true;
    }

    // EntryStatus(place, entry, text) of an entry of printable ASCII, appended in UTF-8 in parts:
    // "tonvista: ", the place, ": ", the entry and ": ", then the text, then EndStatus().
    void StartStatus(const EntryPlace& place, std::string_view entry)
    {
        err_ += "tonvista: ";
        std::array<char, 24> digits;
        const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), place.number);
        (place.fromInput ? lineWords_ : argumentWords_).Append(err_, {std::string_view(digits.data(), end)});
        err_ += ": ";
        err_ += entry;
        err_ += ": ";
    }

    void EndStatus()
    {
        err_ += '\n';
        if (keepOrder_ || err_.size() >= BufferSize) Flush();
    }

    // The caption in caption_ as a status line, without the "Tonvista - " of a window caption.
    void CaptionStatus(const EntryPlace& place, std::string_view entry)
    {
        constexpr std::string_view WindowCaption = "Tonvista - ";
        StartStatus(place, entry);
        err_ += std::string_view(caption_).substr(caption_.starts_with(WindowCaption) ? WindowCaption.size() : 0);
        EndStatus();
    }

    void NamesLine(std::string_view entry, const std::vector<std::string>& names)
    {
        if (names.empty()) {
            const std::string quoted = ShellQuoted(entry);
            out_ += CommandLine::tr("%1: no name known").arg(QString::fromStdString(quoted)).toUtf8().toStdString();
        } else {
            AppendShellQuoted(out_, entry);
            out_ += " = ";
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (i > 0) out_ += ", ";
                out_ += names[i];
            }
        }
        out_ += '\n';
        if (out_.size() >= BufferSize) Flush();
    }

    // A row that shows nothing (a scale without a pattern line) prints as blank cells, so that the
    // entries stay in one column.
    // The chosen stretch of a row, as WindowRow cuts it, with the row as the evaluation gives it:
    // twelve cells, or nothing.
    // Whether an entry may hold a control character that its line has to quote.
    enum class Quoting { AsNeeded, None };

    void Line(std::string_view row, std::string_view entry, Quoting quoting = Quoting::AsNeeded)
    {
        if (row.size() != std::size_t(RowLength)) row = BlankRow;
        for (int cell = lowCell_, left = length_; left > 0; cell = 0) {
            const int cells = std::min(left, CellCount - cell);
            out_.append(row.substr(std::size_t(cell * CellWidth), std::size_t(cells * CellWidth)));
            left -= cells;
        }
        out_ += "  ";
        if (quoting == Quoting::None)
            out_ += entry;
        else
            AppendShellQuoted(out_, entry);
        out_ += '\n';
        if (out_.size() >= BufferSize) Flush();
    }

    void Status(const QString& text)
    {
        const QByteArray bytes = OnOneLineOfArguments(text).toUtf8();
        err_.append(bytes.constData(), std::size_t(bytes.size()));
        err_ += '\n';
        if (keepOrder_ || err_.size() >= BufferSize) Flush();
    }

    // The rows first, then the statuses: in this order nothing is ever shown before what led to it.
    void Flush()
    {
        if (Writing()) Write(out_, stdout);
        out_.clear();
        Write(err_, stderr);
    }

    static void Write(std::string& text, std::FILE* stream)
    {
        if (text.empty()) return;
        std::fwrite(text.data(), 1, text.size(), stream);
        std::fflush(stream);
        text.clear();
    }

    const ScaleCatalogue& catalogue_;
    std::string lowNote_;
    int length_;
    int lowCell_;  // the cell of the low note
    bool names_;
    bool keepOrder_;
    // The status texts worded once for the run, in the user's language.
    TextPattern lineWords_;
    TextPattern argumentWords_;
    TextPattern firstCharacter_;
    ScaleCaptions scaleCaptions_;
    ReadingCaptions readingCaptions_;
    bool wordsPlain_ = false;  // none of them holds a control character to escape
    std::string caption_;      // room for one caption, kept from entry to entry
    std::string out_;
    std::string err_;  // statuses not yet written
};

// Reads what the descriptor has, at most size bytes: 0 at its end, -1 with errno on an error. When
// nothing has come yet, idle() runs before the wait, so that each answer goes out as soon as its line
// has been read from a terminal or a pipe that pauses; bulk input is always there and never idles.
template <class Idle>
ssize_t ReadSoon(int descriptor, char* data, std::size_t size, Idle idle)
{
    pollfd ready{descriptor, POLLIN, 0};
    if (::poll(&ready, 1, 0) == 0) idle();
    for (;;) {
        const ssize_t got = ::read(descriptor, data, size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {  // input left non-blocking
            ready = {descriptor, POLLIN, 0};
            ::poll(&ready, 1, -1);
            continue;
        }
        return got;
    }
}

// Calls entry for every line of the descriptor, without its CR LF or LF, while entry returns true. A
// line is kept to its first MaxEntryBytes, so that input without line breaks (a file of zeros, say)
// cannot fill the memory. False when the input could not be read.
template <class Entry, class Idle>
bool ForEachLine(int descriptor, Entry entry, Idle idle)
{
    constexpr std::size_t MaxEntryBytes = 1 << 16;
    std::string line;
    bool cut = false;  // the rest of an overlong line is skipped
    std::array<char, 1 << 16> chunk;
    const auto end = [&] {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool more = entry(std::string_view(line));
        line.clear();
        cut = false;
        return more;
    };
    ssize_t got;
    while ((got = ReadSoon(descriptor, chunk.data(), chunk.size(), idle)) > 0) {
        std::string_view rest(chunk.data(), std::size_t(got));
        for (std::size_t newline; (newline = rest.find('\n')) != std::string_view::npos;) {
            if (line.empty() && !cut) {
                // A whole line in the chunk, as almost every one is, goes as it is, without a copy.
                std::string_view whole = rest.substr(0, std::min(newline, MaxEntryBytes));
                if (!whole.empty() && whole.back() == '\r') whole.remove_suffix(1);
                if (!entry(whole)) return true;
            } else {
                if (!cut) line.append(rest.substr(0, std::min(newline, MaxEntryBytes - line.size())));
                if (!end()) return true;
            }
            rest.remove_prefix(newline + 1);
        }
        if (!cut) line.append(rest.substr(0, std::min(rest.size(), MaxEntryBytes - line.size())));
        cut = line.size() == MaxEntryBytes;
    }
    if (got < 0) return false;
    if (!line.empty()) end();
    return true;
}

int Print(const CommandLine& commandLine, const QString& catalogueFile)
{
    ScaleCatalogue catalogue;
    if (QString error; !LoadCatalogue(catalogueFile, catalogue, error)) {
        Say(QStringLiteral("tonvista: ") + error);
        if (const QString searched = CatalogueErrorDetails(catalogueFile); !searched.isEmpty())
            WriteLine(stderr, searched);
        return ExitCatalogueUnreadable;
    }
    // Reported once, before the rows; the scales load as written all the same.
    for (const std::size_t line : PatternLinesThatAreNoRows(catalogue))
        WriteLine(stderr, QStringLiteral("tonvista: ") + StatusTexts::NotARowLine(CatalogueFile(catalogueFile), line));

    const bool names = commandLine.parser.isSet(commandLine.names);
    Printer printer(catalogue, commandLine.LowNote(), commandLine.Length(), names);
    if (!names) printer.NoteNames();
    // Every entry is printed; the exit code says whether any could not be read.
    bool allRead = true;
    const QStringList entries = commandLine.parser.positionalArguments();
    if (!entries.isEmpty() && entries != QStringList{QStringLiteral("-")}) {
        for (qsizetype i = 0; i < entries.size() && printer.Writing(); ++i)
            allRead = printer.Entry(entries[i].toStdString(), EntryPlace{false, i + 1}) && allRead;
        return allRead ? 0 : ExitEntryUnreadable;
    }
    qsizetype number = 0;
    const auto entry = [&](std::string_view line) {
        allRead = printer.Entry(Trimmed(line), EntryPlace{true, ++number}) && allRead;
        return printer.Writing();
    };
    if (!ForEachLine(STDIN_FILENO, entry, [&] { printer.Idle(); })) {
        printer.Idle();
        Say(QStringLiteral("tonvista: ") + CommandLine::tr("Cannot read standard input."));
        return ExitInputLost;
    }
    return allRead ? 0 : ExitEntryUnreadable;
}

// The last value given to --catalogue, every byte of it kept: the arguments that Qt hands on have
// each byte that is not UTF-8 replaced, and would name another file. The walk takes the options as
// the parser does: a value of its own after "=", else the next argument, up to a bare "--".
QString CatalogueArgument(int argc, char* argv[])
{
    const std::string_view name = "--catalogue";
    QString value;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") break;
        const bool withValue = argument == "--length" || argument == "--low-note" || argument == name;
        if (argument == name && i + 1 < argc)
            value = FileNameText(argv[i + 1]);
        else if (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=')
            value = FileNameText(argument.substr(name.size() + 1));
        if (withValue) ++i;
    }
    return value;
}

// A standard stream that the caller closed keeps its number taken, by /dev/null opened the wrong
// way round: reading or writing it fails as on a closed stream, and no file that the program opens
// later (a catalogue, a translation) takes the number and gets the rows written into it.
void HoldClosedStandardStreams()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
        const int held = ::open("/dev/null", (stream == STDIN_FILENO ? O_WRONLY : O_RDONLY));
        if (held >= 0 && held != stream) {
            ::dup2(held, stream);
            ::close(held);
        }
    }
}

// A full disk or a closed standard output loses what was printed: saying so keeps a script from
// taking it for success.
int LostOutputChecked(int exitCode)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return exitCode;
    Say(QStringLiteral("tonvista: ") + CommandLine::tr("Cannot write to standard output."));
    return ExitOutputLost;
}

}  // namespace

std::optional<int> RunWithoutWindow(int argc, char* argv[], QString& catalogueFile)
{
    HoldClosedStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tonvista"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TONVISTA_VERSION));
    InstallTranslations(QLocale::system());

    CommandLine commandLine;
    if (!commandLine.Parse(QCoreApplication::arguments())) {
        Say(QStringLiteral("tonvista: ") + commandLine.Error());
        return ExitBadCommandLine;
    }
    if (commandLine.parser.isSet(commandLine.help)) {
        // The usage line names the program as it is typed, not the path it was started by.
        QString text = commandLine.parser.helpText().trimmed();
        const QString started = QCoreApplication::arguments().constFirst();
        if (const qsizetype at = text.indexOf(started); at >= 0)
            text.replace(at, started.size(), QStringLiteral("tonvista"));
        WriteLine(stdout, text);
        return LostOutputChecked(0);
    }
    if (commandLine.parser.isSet(commandLine.version)) {
        WriteLine(stdout, QStringLiteral("tonvista ") + QCoreApplication::applicationVersion());
        return LostOutputChecked(0);
    }
    catalogueFile = CatalogueArgument(argc, argv);
    if (commandLine.parser.isSet(commandLine.print) || commandLine.parser.isSet(commandLine.names))
        return LostOutputChecked(Print(commandLine, catalogueFile));
    // Qt would end the run with an abort and a hint to reinstall the program.
    if (!DisplayCanOpen()) {
        Say(QStringLiteral("tonvista: ") +
            CommandLine::tr("No display could be opened for the window; tonvista --print works without one."));
        return ExitNoDisplay;
    }
    return std::nullopt;
}
