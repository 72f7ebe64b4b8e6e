#pragma once

#include <filesystem>
#include <optional>

namespace slotserver {

// Where the server finds what it ships with, the folder holding
// config/server.json and assets/models, and where its database goes when
// none is named. The folder is looked for, in this order, in the installed
// layout (share/slots beside the program's bin/ folder), the program's
// folder and each folder above it, the source tree it was built from, and
// the current folder and each folder above it.
class ServerPaths {
public:
    static std::optional<std::filesystem::path> FindRoot(const std::filesystem::path& executable);

    static std::filesystem::path Settings(const std::filesystem::path& root) { return root / "config" / "server.json"; }
    static std::filesystem::path Models(const std::filesystem::path& root) { return root / "assets" / "models"; }

    // slots-server.db in $XDG_DATA_HOME/slots-server (~/.local/share/slots-server
    // without it), the current folder when there is no home.
    static std::filesystem::path DefaultDatabase();
};

}  // namespace slotserver
