#pragma once

#include <filesystem>
#include <optional>

// Where the client finds what it ships with: the folder that holds both
// assets/ (language documents, machine models) and config/ (settings.json,
// server.json). It is looked for, in this order, in
// - the installed layout: share/slots beside the bin/ folder of the program;
// - the executable's folder and each folder above it (a build inside the
//   source tree runs from build/<preset>/game/slots);
// - the source tree the program was built from (a build folder elsewhere);
// - the current folder and each folder above that.
class ClientPaths {
public:
    static std::optional<std::filesystem::path> FindRoot(const std::filesystem::path& executable);
    static bool IsRoot(const std::filesystem::path& folder);

    static std::filesystem::path Assets(const std::filesystem::path& root) { return root / "assets"; }
    static std::filesystem::path Models(const std::filesystem::path& root) { return root / "assets" / "models"; }
    static std::filesystem::path ClientSettings(const std::filesystem::path& root) {
        return root / "config" / "settings.json";
    }
    static std::filesystem::path ServerSettings(const std::filesystem::path& root) {
        return root / "config" / "server.json";
    }
};
