/*
 * Finds the folder that holds the server's settings and models, and names the database path used
 * by default. FindRoot tries its candidates in order, and each must pass IsRoot, which asks the
 * disk for both the settings file and the models folder.
 */
#include "server/ServerPaths.h"

#include <cstdlib>
#include <system_error>

// The build sets SLOTS_INSTALL_DATA_DIR, the installed data folder relative
// to the install prefix, and SLOTS_SOURCE_ROOT, the source tree it was
// configured from.

namespace slotserver {

namespace {

bool IsRoot(const std::filesystem::path& folder) {
    // With an error_code a folder that cannot be read counts as no root instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(ServerPaths::Settings(folder), error) &&
        std::filesystem::is_directory(ServerPaths::Models(folder), error);
}

std::optional<std::filesystem::path> SearchUp(std::filesystem::path folder) {
    for (; !folder.empty(); folder = folder.parent_path()) {
        if (IsRoot(folder)) return folder;
        // The parent of "/" is "/" itself, so without this test the loop would not end.
        if (folder == folder.parent_path()) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> ServerPaths::FindRoot(const std::filesystem::path& executable) {
    std::error_code error;
    const std::filesystem::path binFolder = std::filesystem::weakly_canonical(executable, error).parent_path();
    if (!error) {
        // A program at /usr/bin/slots-server has /usr/bin as binFolder, so the data folder is
        // looked for below /usr.
        if (const auto installed = binFolder.parent_path() / SLOTS_INSTALL_DATA_DIR; IsRoot(installed))
            return installed;
        if (auto root = SearchUp(binFolder)) return root;
    }
    if (IsRoot(SLOTS_SOURCE_ROOT)) return SLOTS_SOURCE_ROOT;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::nullopt : SearchUp(current);
}

std::filesystem::path ServerPaths::DefaultDatabase() {
    constexpr const char* FILE = "slots-server.db";
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::filesystem::path(data) / "slots-server" / FILE;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "slots-server" / FILE;
    }
    return FILE;
}

}  // namespace slotserver
