#include "text/CatalogueSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "text/EngineText.h"
#include "text/StatusTexts.h"

namespace {

const QString FileName = QStringLiteral("Scale.txt");
const QString InDataFolder = QStringLiteral("tonvista/Scale.txt");

}  // namespace

QString FindScaleCatalogue()
{
    if (QFileInfo::exists(FileName))
        return FileName;
    // Qt's generic data folders are XDG_DATA_HOME and then every entry of XDG_DATA_DIRS, each with
    // the defaults the XDG base directory rules give them when unset.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    if (QCoreApplication::instance() != nullptr)
        folders << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share"));
    for (const QString& folder : folders) {
        const QString file = QDir(folder).filePath(InDataFolder);
        if (QFileInfo::exists(file))
            return QDir::cleanPath(file);
    }
    return FileName;
}

QStringList CatalogueSearchFolders()
{
    QStringList folders{QDir::currentPath()};
    QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    if (QCoreApplication::instance() != nullptr)
        data << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share"));
    for (const QString& folder : data)
        folders << QDir::cleanPath(QDir(folder).filePath(QStringLiteral("tonvista")));
    folders.removeDuplicates();  // a folder searched twice is named once
    return folders;
}

QString CatalogueErrorDetails(const QString& file)
{
    if (!file.isEmpty() || QFileInfo::exists(FindScaleCatalogue()))
        return {};
    return StatusTexts::SearchedFolders(CatalogueSearchFolders());
}

QString CatalogueFile(const QString& file)
{
    return file.isEmpty() ? FindScaleCatalogue() : file;
}

bool LoadCatalogue(const QString& file, tonvista::ScaleCatalogue& catalogue, QString& error)
{
    try {
        catalogue = tonvista::LoadScaleCatalogue(S(file.isEmpty() ? FindScaleCatalogue() : file));
    } catch (const tonvista::ScaleFileError& failure) {
        error = StatusTexts::CatalogueError(failure);
        return false;
    }
    return true;
}
