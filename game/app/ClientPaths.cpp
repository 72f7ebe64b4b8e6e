/*
 * Finds the shipped data by testing a list of folders in turn, where the first that passes IsRoot
 * wins. The list is built anew on each call from the executable's path and the current folder.
 * Some entries stand alone, others bring in the folders above them.
 */
#include "game/app/ClientPaths.h"

#include <system_error>
#include <vector>

// The build sets SLOTS_INSTALL_DATA_DIR, the installed data folder relative
// to the install prefix, and SLOTS_SOURCE_ROOT, the source tree it was
// configured from.

namespace {

// A place to look, searched upwards when `upwards`.
struct Candidate {
    std::filesystem::path folder;
    bool upwards;
};

// At the top an absolute path meets a folder that is its own parent, as / is; a relative one runs
// out into an empty path.
std::optional<std::filesystem::path> Search(std::filesystem::path folder, bool upwards) {
    while (!folder.empty()) {
        if (ClientPaths::IsRoot(folder)) return folder;
        if (!upwards || folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return std::nullopt;
}

std::vector<Candidate> Candidates(const std::filesystem::path& executable) {
    std::vector<Candidate> candidates;
    std::error_code error;
    // Symbolic links are resolved, so starting through a link still searches around the real
    // program.
    const std::filesystem::path binary = std::filesystem::weakly_canonical(executable, error);
    if (!error) {
        const std::filesystem::path binFolder = binary.parent_path();
        candidates.push_back({binFolder.parent_path() / SLOTS_INSTALL_DATA_DIR, false});
        candidates.push_back({binFolder, true});
    }
    candidates.push_back({SLOTS_SOURCE_ROOT, false});
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (!error) candidates.push_back({current, true});
    return candidates;
}

}  // namespace

// The error_code overloads make an unreadable folder count as false instead of throwing.
bool ClientPaths::IsRoot(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(Models(folder), error) &&
        std::filesystem::is_regular_file(ClientSettings(folder), error);
}

std::optional<std::filesystem::path> ClientPaths::FindRoot(const std::filesystem::path& executable) {
    for (const Candidate& candidate : Candidates(executable)) {
        if (auto root = Search(candidate.folder, candidate.upwards)) return root;
    }
    return std::nullopt;
}
