#include "text/CatalogueSearch.h"

#include <array>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>

#include "text/FileNames.h"
#include "text/StatusTexts.h"

namespace {

const QString FileName = QStringLiteral("Scale.txt");
const QString InDataFolder = QStringLiteral("tonvista/Scale.txt");

// Whatever is there counts, an odd file or a link to nothing: loading it says why it cannot be read,
// where passing over it would read another catalogue without a word.
bool Exists(const QString& file)
{
    struct stat status;
    return ::lstat(FileNameBytes(file).c_str(), &status) == 0;
}

// The data folders as the XDG base directory rules give them: $XDG_DATA_HOME, else ~/.local/share,
// then each entry of $XDG_DATA_DIRS, else /usr/local/share and /usr/share. A relative entry counts
// for nothing. Read as bytes: a folder whose name is not UTF-8 is still found.
QStringList DataFolders()
{
    QStringList folders;
    const auto absolute = [](const QString& folder) { return folder.startsWith(u'/'); };
    const QString home = FileNameFromEnvironment("XDG_DATA_HOME");
    folders << (absolute(home) ? home : FileNameFromEnvironment("HOME") + QStringLiteral("/.local/share"));
    QStringList system;
    for (const QString& folder : FileNameFromEnvironment("XDG_DATA_DIRS").split(u':'))
        if (absolute(folder)) system << folder;
    if (system.isEmpty()) system << QStringLiteral("/usr/local/share") << QStringLiteral("/usr/share");
    return folders << system;
}

// The folder that holds the running program, every byte of its name kept.
QString ProgramFolder()
{
    std::array<char, 4096> path;
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || std::size_t(length) == path.size()) return QCoreApplication::applicationDirPath();
    const QString program = FileNameText(std::string_view(path.data(), std::size_t(length)));
    return program.left(program.lastIndexOf(u'/'));
}

// The folders whose tonvista/ subfolder may hold the catalogue, in the order they are searched after
// the working folder.
QStringList DataFoldersInOrder()
{
    QStringList folders = DataFolders();
    if (QCoreApplication::instance() != nullptr) folders << ProgramFolder() + QStringLiteral("/../share");
    return folders;
}

}  // namespace

QString FindScaleCatalogue()
{
    if (Exists(FileName)) return FileName;
    for (const QString& folder : DataFoldersInOrder()) {
        const QString file = QDir::cleanPath(folder + u'/' + InDataFolder);
        if (Exists(file)) return file;
    }
    return FileName;
}

QStringList CatalogueSearchFolders()
{
    QStringList folders{QDir::currentPath()};
    for (const QString& folder : DataFoldersInOrder()) folders << QDir::cleanPath(folder + QStringLiteral("/tonvista"));
    folders.removeDuplicates();  // a folder searched twice is named once
    return folders;
}

QString CatalogueErrorDetails(const QString& file)
{
    if (!file.isEmpty() || Exists(FindScaleCatalogue())) return {};
    return StatusTexts::SearchedFolders(CatalogueSearchFolders());
}

QString CatalogueFile(const QString& file) { return file.isEmpty() ? FindScaleCatalogue() : file; }

bool LoadCatalogue(const QString& file, tonvista::ScaleCatalogue& catalogue, QString& error)
{
    try {
        catalogue = tonvista::LoadScaleCatalogue(FileNameBytes(file.isEmpty() ? FindScaleCatalogue() : file));
    } catch (const tonvista::ScaleFileError& failure) {
        error = StatusTexts::CatalogueError(failure);
        return false;
    }
    return true;
}
