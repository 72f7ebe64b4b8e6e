#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The application's persistent folder, private to the user (mode 0700): the
// one given on the command line, else $XDG_DATA_HOME/<application>, else
// ~/.local/share/<application>.
class DataFolder {
public:
    static std::filesystem::path DefaultPath(std::string_view application);

    // Makes `path` the data folder, creating it when missing. False, with the
    // reason in `error`, when it cannot be made or is not a folder.
    static bool Use(const std::filesystem::path& path, std::string* error = nullptr);

    // The folder in use; when Use was never called, the default one of the
    // running program (named after its executable) is made on first use.
    static const std::filesystem::path& Path();
    static std::filesystem::path File(std::string_view name);

    // Creates the folder (0700; missing parents with the usual modes). An
    // existing folder is left as it is, with a warning if others can read it.
    static bool Create(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace engine
