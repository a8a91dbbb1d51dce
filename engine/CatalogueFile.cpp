#include "engine/ScaleCatalogue.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tonvista {
namespace {

struct FileCloser {
    int descriptor;
    ~FileCloser() { ::close(descriptor); }
};

ScaleFileError::Reason ReasonOf(mode_t mode)
{
    using Reason = ScaleFileError::Reason;
    if (S_ISDIR(mode)) return Reason::Directory;
    if (S_ISFIFO(mode)) return Reason::NamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Reason::Device;
    if (S_ISSOCK(mode)) return Reason::Socket;
    return Reason::NotRegular;
}

}  // namespace

ScaleFileError::ScaleFileError(const std::string& fileName, Reason reason)
    : std::runtime_error("ファイル " + fileName + " は開けません"), fileName_(fileName), reason_(reason)
{
}

ScaleCatalogue LoadScaleCatalogue(const std::filesystem::path& file)
{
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

}  // namespace tonvista
