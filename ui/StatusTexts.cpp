#include "ui/StatusTexts.h"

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

QString StatusTexts::CatalogueError(const tonvista::ScaleFileError& error)
{
    return tr("Cannot open the file %1.").arg(QString::fromStdString(error.FileName()));
}
