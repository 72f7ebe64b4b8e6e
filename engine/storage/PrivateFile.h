#pragma once

#include <cstddef>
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
    // Files larger than this are not read.
    static constexpr std::size_t MAX_READ_BYTES = 16 * 1024 * 1024;

    // None when the file is missing, cannot be read, is not a regular file
    // (a FIFO would block, a device never end) or is larger than `maxBytes`.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr,
                                           std::size_t maxBytes = MAX_READ_BYTES);
    static bool Append(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);
    // Leaves an empty file, created when missing.
    static bool Empty(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace engine
