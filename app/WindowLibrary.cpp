#include "app/WindowLibrary.h"

#include <array>
#include <cstdio>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLocale>

#include "text/Translations.h"
#include "ui/WindowEntry.h"

namespace {

class WindowLibrary {
    Q_DECLARE_TR_FUNCTIONS(WindowLibrary)

public:
    // The reason the library did not load, on standard error in the user's language.
    static void SayUnloaded(int& argc, char** argv, const char* reason)
    {
        const QCoreApplication app(argc, argv);
        InstallTranslations(QLocale::system());
        const QString text =
            QStringLiteral("tonvista: ") +
            tr("The window's library could not be loaded: %1").arg(QString::fromLocal8Bit(reason ? reason : ""));
        std::fputs((text.toUtf8() + '\n').constData(), stderr);
    }
};

// The window's library beside the running program, every byte of the program's path kept.
std::string LibraryPath()
{
    std::array<char, 4096> path;
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    std::string folder =
        length > 0 && std::size_t(length) < path.size() ? std::string(path.data(), std::size_t(length)) : "";
    folder.resize(folder.find_last_of('/') == std::string::npos ? 0 : folder.find_last_of('/'));
    return (folder.empty() ? std::string(".") : folder) + "/../lib/tonvista/libtonvista_window.so";
}

}  // namespace

int RunWindow(int& argc, char** argv, const QString& catalogueFile)
{
    // Bound lazily, as the libraries of a program are: the window starts as it did when linked in.
    void* const library = ::dlopen(LibraryPath().c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto run =
        library != nullptr ? reinterpret_cast<RunWindowFunction>(::dlsym(library, RunWindowSymbol)) : nullptr;
    if (run == nullptr) {
        WindowLibrary::SayUnloaded(argc, argv, ::dlerror());
        return 1;
    }
    return run(argc, argv, catalogueFile);
}
