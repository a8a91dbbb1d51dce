#include "text/StatusTexts.h"

#include <string>
#include <utility>

#include "engine/ChartSpelling.h"
#include "engine/Entry.h"
#include "engine/Evaluation.h"

using tonvista::ScaleStatus;

QString StatusTexts::ScaleCaption(ScaleStatus::Kind kind)
{
    switch (kind) {
        case ScaleStatus::Kind::AskForName: return tr("Tonvista - Type the scale's name after sc, e.g. DscDorian");
        case ScaleStatus::Kind::Undefined: return tr("Tonvista - [Error] Unknown scale: see Scale.txt");
        case ScaleStatus::Kind::Named: break;
    }
    return tr("Tonvista - Scale: %1");
}

namespace {

// The name line of a found scale, as the catalogue holds it, whatever it contains.
std::string_view NameLine(const tonvista::ScaleCatalogue& catalogue, const ScaleStatus& status)
{
    const auto& lines = catalogue.Lines();
    return status.nameLine < lines.size() ? std::string_view(lines[status.nameLine]) : "";
}

}  // namespace

QString StatusTexts::Scale(const tonvista::ScaleCatalogue& catalogue, const ScaleStatus& status)
{
    if (status.kind != ScaleStatus::Kind::Named) return ScaleCaption(status.kind);
    const std::string_view name = NameLine(catalogue, status);
    return ScaleCaption(status.kind).arg(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

ScaleCaptions::ScaleCaptions()
    : askForName_(StatusTexts::ScaleCaption(ScaleStatus::Kind::AskForName), 0),
      undefined_(StatusTexts::ScaleCaption(ScaleStatus::Kind::Undefined), 0),
      named_(StatusTexts::ScaleCaption(ScaleStatus::Kind::Named), 1)
{
}

bool ScaleCaptions::Plain() const { return askForName_.Plain() && undefined_.Plain() && named_.Plain(); }

bool ScaleCaptions::Append(std::string& out, const tonvista::ScaleCatalogue& catalogue, const ScaleStatus& status) const
{
    switch (status.kind) {
        case ScaleStatus::Kind::AskForName: askForName_.Append(out); return true;
        case ScaleStatus::Kind::Undefined: undefined_.Append(out); return true;
        case ScaleStatus::Kind::Named: break;
    }
    const std::string_view name = NameLine(catalogue, status);
    if (!IsPlainUtf8(name)) return false;
    named_.Append(out, {name});
    return true;
}

QString StatusTexts::FirstCharacterError() { return tr("Tonvista - [Error] Start with the root note, A to G"); }

QString StatusTexts::CatalogueError(const tonvista::ScaleFileError& error)
{
    using Reason = tonvista::ScaleFileError::Reason;
    const QString sentence = tr("Cannot open the file %1.").arg(QString::fromStdString(error.FileName()));
    QString reason;
    switch (error.Why()) {
        case Reason::Unreadable: return sentence;
        case Reason::Directory: reason = tr("It is a folder, not a file."); break;
        case Reason::NamedPipe: reason = tr("It is a named pipe, not a regular file."); break;
        case Reason::Device: reason = tr("It is a device, not a regular file."); break;
        case Reason::Socket: reason = tr("It is a socket, not a regular file."); break;
        case Reason::NotRegular: reason = tr("It is not a regular file."); break;
        case Reason::TooLarge: reason = tr("It is larger than 64 MiB."); break;
        case Reason::DanglingLink: reason = tr("It is a link to a file that does not exist."); break;
        case Reason::LinkLoop: reason = tr("It is a link that leads back to itself."); break;
    }
    return sentence + u' ' + reason;
}

QString StatusTexts::SearchedFolders(const QStringList& folders)
{
    return tr("Looked for Scale.txt in these folders, in order:") + u'\n' + folders.join(u'\n');
}

QString StatusTexts::GoesOnWithoutScales()
{
    return tr("Tonvista goes on without scales: chords show as ever, scale requests and F4 need the catalogue.");
}

QString StatusTexts::NoCatalogue()
{
    return tr("Tonvista - [Error] No scale catalogue is loaded: Scale.txt could not be read at start-up");
}

QString StatusTexts::NotARowCaption(const QString& file, const std::vector<std::size_t>& lines)
{
    QStringList numbers;
    for (const std::size_t line : lines) numbers << QString::number(line + 1);
    const QString text =
        lines.size() == 1
            ? tr("Tonvista - [Error] %1, line %2: the line under a scale's name is not a row of 12 cells")
            : tr("Tonvista - [Error] %1, lines %2: the lines under these scales' names are not rows of 12 cells");
    return text.arg(file, numbers.join(QStringLiteral(", ")));
}

QString StatusTexts::NotARowLine(const QString& file, std::size_t line)
{
    return tr("%1: line %2: the line under a scale's name is not a row of 12 cells").arg(file).arg(line + 1);
}

WordedEvaluation EvaluateEntry(const tonvista::ScaleCatalogue& catalogue, std::string_view text)
{
    WordedEvaluation worded;
    if (!tonvista::StartsWithNoteLetter(tonvista::PlainEntryText(text))) {
        worded.row = tonvista::BlankRow;
        worded.error = StatusTexts::FirstCharacterError();
        return worded;
    }
    tonvista::UnwordedEvaluation evaluation = tonvista::EvaluateChordTextUnworded(catalogue, text);
    worded.row = std::move(evaluation.row);
    if (!evaluation.statuses.empty()) worded.statuses.reserve(qsizetype(evaluation.statuses.size()));
    for (const ScaleStatus& status : evaluation.statuses) worded.statuses.append(StatusTexts::Scale(catalogue, status));
    return worded;
}
