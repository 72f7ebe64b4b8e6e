#include "game/app/ClientPaths.h"

#include <system_error>

namespace {
std::optional<std::filesystem::path> SearchUp(std::filesystem::path folder) {
    while (!folder.empty()) {
        if (ClientPaths::IsRoot(folder)) return folder;
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return std::nullopt;
}
}  // namespace

bool ClientPaths::IsRoot(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(Models(folder), error) &&
        std::filesystem::is_regular_file(ClientSettings(folder), error);
}

std::optional<std::filesystem::path> ClientPaths::FindRoot(const std::filesystem::path& executable) {
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::weakly_canonical(executable, error);
    if (!error) {
        if (auto root = SearchUp(binary.parent_path())) return root;
    }
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::nullopt : SearchUp(current);
}
