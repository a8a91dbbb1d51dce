#include "app/Display.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// The platforms Qt tries in turn, as it chooses them when QT_QPA_PLATFORM names none.
std::vector<std::string> Platforms()
{
    std::string names;
    if (const char* given = std::getenv("QT_QPA_PLATFORM"); given != nullptr && *given != '\0')
        names = given;
    else if (const char* session = std::getenv("XDG_SESSION_TYPE"); session && std::string_view(session) == "wayland")
        names = "wayland;xcb";
    else
        names = "xcb";
    std::vector<std::string> platforms;
    for (std::size_t at = 0; at <= names.size();) {
        const std::size_t end = std::min(names.find(';', at), names.size());
        // "xcb:option=value": the options after the colon are the plugin's.
        const std::string name = names.substr(at, std::min(names.find(':', at), end) - at);
        if (!name.empty()) platforms.push_back(name);
        at = end + 1;
    }
    return platforms;
}

// Where Qt looks for platform plugins: the folders the environment adds, then its own.
bool PluginExists(const std::string& platform)
{
    std::vector<std::string> folders;
    const auto split = [&](const char* variable, const char* under) {
        const char* value = std::getenv(variable);
        for (std::string_view rest = value ? value : ""; !rest.empty();) {
            const std::size_t colon = std::min(rest.find(':'), rest.size());
            if (colon > 0) folders.push_back(std::string(rest.substr(0, colon)) + under);
            rest.remove_prefix(std::min(colon + 1, rest.size()));
        }
    };
    split("QT_QPA_PLATFORM_PLUGIN_PATH", "");
    split("QT_PLUGIN_PATH", "/platforms");
    folders.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms");
    if (QCoreApplication::instance() != nullptr)
        folders.push_back(QCoreApplication::applicationDirPath().toStdString() + "/platforms");
    struct stat status;
    for (const std::string& folder : folders)
        if (::stat((folder + "/libq" + platform + ".so").c_str(), &status) == 0) return true;
    return false;
}

// A library of the display's own, loaded as the platform plugin loads it: no link to it, so that
// nothing is loaded for a platform that needs it not.
template <class Function>
Function* Symbol(const char* library, const char* name)
{
    void* const handle = ::dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    return handle == nullptr ? nullptr : reinterpret_cast<Function*>(::dlsym(handle, name));
}

// Connects as the X11 plugin does, to $DISPLAY, and hangs up.
bool X11DisplayAnswers()
{
    using Connect = void*(const char*, int*);
    using HasError = int(void*);
    using Disconnect = void(void*);
    auto* const connect = Symbol<Connect>("libxcb.so.1", "xcb_connect");
    auto* const hasError = Symbol<HasError>("libxcb.so.1", "xcb_connection_has_error");
    auto* const disconnect = Symbol<Disconnect>("libxcb.so.1", "xcb_disconnect");
    if (connect == nullptr || hasError == nullptr || disconnect == nullptr)
        return true;  // the plugin cannot start either; Qt says why
    void* const connection = connect(nullptr, nullptr);
    const bool answers = hasError(connection) == 0;
    disconnect(connection);
    return answers;
}

bool WaylandDisplayAnswers()
{
    using Connect = void*(const char*);
    using Disconnect = void(void*);
    auto* const connect = Symbol<Connect>("libwayland-client.so.0", "wl_display_connect");
    auto* const disconnect = Symbol<Disconnect>("libwayland-client.so.0", "wl_display_disconnect");
    if (connect == nullptr || disconnect == nullptr) return true;
    void* const display = connect(nullptr);
    if (display != nullptr) disconnect(display);
    return display != nullptr;
}

bool PlatformStarts(const std::string& platform)
{
    if (platform == "xcb") return PluginExists(platform) && X11DisplayAnswers();
    // The Wayland plugins are named by their shell integration, not by the platform.
    if (platform.starts_with("wayland")) return WaylandDisplayAnswers();
    return PluginExists(platform);
}

}  // namespace

bool DisplayCanOpen()
{
    for (const std::string& platform : Platforms())
        if (PlatformStarts(platform)) return true;
    return false;
}
