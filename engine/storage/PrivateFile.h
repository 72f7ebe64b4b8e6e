#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Small whole-file operations on files only the user may read: every file
// they create is mode 0600 (AtomicFile replaces a file whole). Failures return false or none and say why in
// `error`; nothing throws.
class PrivateFile {
public:
    // None when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);
    static bool Append(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);
    // Leaves an empty file, created when missing.
    static bool Empty(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace engine
