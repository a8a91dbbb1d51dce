#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include "engine/CatalogueCheck.h"
#include "engine/Entry.h"
#include "engine/Evaluation.h"
#include "engine/IntervalRow.h"
#include "engine/ScaleCatalogue.h"
#include "engine/Theory.h"
#include "text/CatalogueSearch.h"
#include "text/StatusTexts.h"
#include "text/Translations.h"

using namespace tonvista;

namespace {

// Qt's parser writes these texts of its own into the help and its errors; naming them here brings
// them into our translation, so that the whole help reads in one language.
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

constexpr int ExitBadCommandLine = 2;
constexpr int ExitCatalogueUnreadable = 1;
constexpr int ExitOutputLost = 1;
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
    if (parser.isSet(help) || parser.isSet(version))
        return true;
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
            error_ = tr("Entries are read only with --print or --names: %1")
                         .arg(parser.positionalArguments().join(u' '));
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
        if (lowNote_.size() == 2 && lowNote_[1] == 'B')
            lowNote_[1] = 'b';
    }
    return true;
}

void WriteLine(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

// Where an entry came from, for the standard-error lines about it: "line 3" of standard input or
// "argument 2" of the command line.
QString EntryPlace(bool fromInput, qsizetype number)
{
    return fromInput ? CommandLine::tr("line %1").arg(number) : CommandLine::tr("argument %1").arg(number);
}

// A standard-error line about one entry: "tonvista: line 3: H7: start with the root note, A to G".
// A window caption loses its "Tonvista - ", which the line's own "tonvista:" stands for.
QString EntryStatus(const QString& place, std::string_view entry, QString text)
{
    if (const QString caption = QStringLiteral("Tonvista - "); text.startsWith(caption))
        text.remove(0, caption.size());
    return QStringLiteral("tonvista: %1: %2: %3")
        .arg(place, QString::fromUtf8(entry.data(), qsizetype(entry.size())), text);
}

// A line of standard input without the spaces and tabs around it.
std::string_view Trimmed(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// Prints entries as the window shows them: the row cut to the chosen stretch, two spaces, the entry
// as given; or, for --names, the entry's other names as F2 logs them ("C6 = Am7/C"). Status texts go
// to standard error, in the user's language, each naming its entry and where it came from, so that a
// pipe gets rows or names only.
class Printer {
public:
    Printer(const ScaleCatalogue& catalogue, const std::string& lowNote, int length, bool names)
        : catalogue_(catalogue), lowNote_(lowNote), length_(length), names_(names)
    {
        out_.reserve(BufferSize + 256);
    }
    ~Printer() { Flush(); }

    void NoteNames()
    {
        out_ += WindowRow(NoteNameRow, lowNote_, length_);
        out_ += '\n';
    }

    // False when the entry could not be read; its line is printed all the same.
    bool Entry(std::string_view entry, const QString& place)
    {
        const WordedEvaluation evaluation = EvaluateEntry(catalogue_, entry);
        if (!names_)
            Line(evaluation.row, entry);
        else if (evaluation.error.isEmpty())
            NamesLine(entry, OtherNames(catalogue_, entry));
        else
            NamesLine(entry, {});
        if (!evaluation.error.isEmpty())
            Status(EntryStatus(place, entry, CommandLine::tr("start with the root note, A to G")));
        for (const QString& status : evaluation.statuses)
            Status(EntryStatus(place, entry, status));
        return evaluation.error.isEmpty();
    }

private:
    static constexpr std::size_t BufferSize = 1 << 16;

    void NamesLine(std::string_view entry, const std::vector<std::string>& names)
    {
        if (names.empty()) {
            out_ += CommandLine::tr("%1: no name known").arg(QString::fromUtf8(entry.data(), qsizetype(entry.size())))
                        .toUtf8()
                        .toStdString();
        } else {
            out_ += entry;
            out_ += " = ";
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (i > 0)
                    out_ += ", ";
                out_ += names[i];
            }
        }
        out_ += '\n';
        if (out_.size() >= BufferSize)
            Flush();
    }

    // A row that shows nothing (a scale without a pattern line) prints as blank cells, so that the
    // entries stay in one column.
    void Line(std::string_view row, std::string_view entry)
    {
        const std::string shown = WindowRow(row, lowNote_, length_);
        out_ += shown.empty() ? WindowRow(BlankRow, lowNote_, length_) : shown;
        out_ += "  ";
        out_ += entry;
        out_ += '\n';
        if (out_.size() >= BufferSize)
            Flush();
    }

    // Rows and statuses keep their order when both go to one terminal.
    void Status(const QString& text)
    {
        Flush();
        WriteLine(stderr, text);
    }

    void Flush()
    {
        std::fwrite(out_.data(), 1, out_.size(), stdout);
        std::fflush(stdout);
        out_.clear();
    }

    const ScaleCatalogue& catalogue_;
    std::string lowNote_;
    int length_;
    bool names_;
    std::string out_;
};

// Calls entry for every line of the stream, without its CR LF or LF. A line is kept to its first
// MaxEntryBytes, so that input without line breaks (a file of zeros, say) cannot fill the memory.
template <class Entry>
void ForEachLine(std::FILE* stream, Entry entry)
{
    constexpr std::size_t MaxEntryBytes = 1 << 16;
    std::string line;
    bool cut = false;  // the rest of an overlong line is skipped
    std::array<char, 1 << 16> chunk;
    const auto end = [&] {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        entry(std::string_view(line));
        line.clear();
        cut = false;
    };
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), stream)) > 0;) {
        std::string_view rest(chunk.data(), got);
        for (std::size_t newline; (newline = rest.find('\n')) != std::string_view::npos;) {
            if (!cut)
                line.append(rest.substr(0, std::min(newline, MaxEntryBytes - line.size())));
            end();
            rest.remove_prefix(newline + 1);
        }
        if (!cut)
            line.append(rest.substr(0, std::min(rest.size(), MaxEntryBytes - line.size())));
        cut = line.size() == MaxEntryBytes;
    }
    if (!line.empty())
        end();
}

int Print(const CommandLine& commandLine, const QString& catalogueFile)
{
    ScaleCatalogue catalogue;
    if (QString error; !LoadCatalogue(catalogueFile, catalogue, error)) {
        WriteLine(stderr, QStringLiteral("tonvista: ") + error);
        if (const QString searched = CatalogueErrorDetails(catalogueFile); !searched.isEmpty())
            WriteLine(stderr, searched);
        return ExitCatalogueUnreadable;
    }
    // Reported once, before the rows; the scales load as written all the same.
    for (const std::size_t line : PatternLinesThatAreNoRows(catalogue))
        WriteLine(stderr, QStringLiteral("tonvista: ") + StatusTexts::NotARowLine(CatalogueFile(catalogueFile), line));

    const bool names = commandLine.parser.isSet(commandLine.names);
    Printer printer(catalogue, commandLine.LowNote(), commandLine.Length(), names);
    if (!names)
        printer.NoteNames();
    // Every entry is printed; the exit code says whether any could not be read.
    bool allRead = true;
    const QStringList entries = commandLine.parser.positionalArguments();
    if (!entries.isEmpty() && entries != QStringList{QStringLiteral("-")}) {
        for (qsizetype i = 0; i < entries.size(); ++i)
            allRead = printer.Entry(entries[i].toStdString(), EntryPlace(false, i + 1)) && allRead;
    } else {
        qsizetype number = 0;
        ForEachLine(stdin, [&](std::string_view line) {
            allRead = printer.Entry(Trimmed(line), EntryPlace(true, ++number)) && allRead;
        });
    }
    return allRead ? 0 : ExitEntryUnreadable;
}

// A full disk or a closed standard output loses what was printed: saying so keeps a script from
// taking it for success.
int LostOutputChecked(int exitCode)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return exitCode;
    WriteLine(stderr, QStringLiteral("tonvista: ") + CommandLine::tr("Cannot write to standard output."));
    return ExitOutputLost;
}

}  // namespace

std::optional<int> RunWithoutWindow(int argc, char* argv[], QString& catalogueFile)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tonvista"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TONVISTA_VERSION));
    InstallTranslations(QLocale::system());

    CommandLine commandLine;
    if (!commandLine.Parse(QCoreApplication::arguments())) {
        WriteLine(stderr, QStringLiteral("tonvista: ") + commandLine.Error());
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
    catalogueFile = commandLine.parser.value(commandLine.catalogue);
    if (commandLine.parser.isSet(commandLine.print) || commandLine.parser.isSet(commandLine.names))
        return LostOutputChecked(Print(commandLine, catalogueFile));
    return std::nullopt;
}
