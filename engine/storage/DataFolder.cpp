/*
 * Finds, creates and remembers the one data folder of the process. Use sets it explicitly, while
 * Path falls back to the default and stores that, so Use belongs before the first Path or File
 * call. Both go through Create.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace {

// A function-local static exists from its first use, even when that happens during another file's
// static initialisation.
std::optional<std::filesystem::path>& CurrentFolder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset; the user database comes next, then the current directory.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath(std::string_view application) {
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / application;
    }
    return HomeFolder() / ".local" / "share" / application;
}

bool DataFolder::Create(const std::filesystem::path& path, std::string* error) {
    std::error_code code;
    // The error code is not looked at: if a parent is missing, mkdir below fails and gives the
    // reason.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), code);
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        SetError(error, "cannot create the data folder " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    struct stat info {};
    // EEXIST also comes back for a plain file, so the kind is checked here. stat follows links, so
    // a link to a folder is accepted.
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        SetError(error, "the data folder " + path.string() + " is not a folder");
        return false;
    }
    // Any group or other bit counts: 0750 & 0077 leaves 0050 and warns, 0700 leaves 0.
    if ((info.st_mode & 0077) != 0) {
        Log::Warning("the data folder " + path.string() + " is readable by other users");
    }
    return true;
}

bool DataFolder::Use(const std::filesystem::path& path, std::string* error) {
    if (!Create(path, error)) return false;
    // Reached only after Create succeeds, so a failed Use keeps the earlier folder.
    CurrentFolder() = path;
    return true;
}

const std::filesystem::path& DataFolder::Path() {
    if (!CurrentFolder()) {
        std::string error;
        const std::filesystem::path path = DefaultPath(program_invocation_short_name);
        // The path is stored even when creation fails, so later calls neither retry nor log again.
        if (!Create(path, &error)) Log::Error(error);
        CurrentFolder() = path;
    }
    return *CurrentFolder();
}

std::filesystem::path DataFolder::File(std::string_view name) { return Path() / name; }

}  // namespace engine
