#include "text/StatusTexts.h"

#include <utility>

#include "engine/ChartSpelling.h"
#include "engine/Entry.h"
#include "engine/Evaluation.h"

using tonvista::ScaleStatus;

QString StatusTexts::Scale(const tonvista::ScaleCatalogue& catalogue, const ScaleStatus& status)
{
    switch (status.kind) {
    case ScaleStatus::Kind::AskForName:
        return tr("Tonvista - Type the scale's name after sc, e.g. DscDorian");
    case ScaleStatus::Kind::Undefined:
        return tr("Tonvista - [Error] Unknown scale: see Scale.txt");
    case ScaleStatus::Kind::Named:
        break;
    }
    const auto& lines = catalogue.Lines();
    const std::string_view name = status.nameLine < lines.size() ? std::string_view(lines[status.nameLine]) : "";
    // The name line is shown exactly as the catalogue holds it, whatever it contains.
    return tr("Tonvista - Scale: %1").arg(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

QString StatusTexts::FirstCharacterError()
{
    return tr("Tonvista - [Error] Start with the root note, A to G");
}

QString StatusTexts::CatalogueError(const tonvista::ScaleFileError& error)
{
    using Reason = tonvista::ScaleFileError::Reason;
    const QString sentence = tr("Cannot open the file %1.").arg(QString::fromStdString(error.FileName()));
    QString reason;
    switch (error.Why()) {
    case Reason::Unreadable:
        return sentence;
    case Reason::Directory:
        reason = tr("It is a folder, not a file.");
        break;
    case Reason::NamedPipe:
        reason = tr("It is a named pipe, not a regular file.");
        break;
    case Reason::Device:
        reason = tr("It is a device, not a regular file.");
        break;
    case Reason::Socket:
        reason = tr("It is a socket, not a regular file.");
        break;
    case Reason::NotRegular:
        reason = tr("It is not a regular file.");
        break;
    case Reason::TooLarge:
        reason = tr("It is larger than 64 MiB.");
        break;
    }
    return sentence + u' ' + reason;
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
    if (!evaluation.statuses.empty())
        worded.statuses.reserve(qsizetype(evaluation.statuses.size()));
    for (const ScaleStatus& status : evaluation.statuses)
        worded.statuses.append(StatusTexts::Scale(catalogue, status));
    return worded;
}
