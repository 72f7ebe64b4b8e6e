#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file all at once: a temporary file (mode 0600) in the same
// folder is written, flushed to disk and renamed over the target, and the
// folder is flushed too, so a crash leaves either the old contents or the
// new, never a part. On failure the target is untouched and no temporary
// file is left behind.
class AtomicFile {
public:
    static bool Write(const std::filesystem::path& path, std::string_view contents, std::string* error = nullptr);
};

}  // namespace engine
