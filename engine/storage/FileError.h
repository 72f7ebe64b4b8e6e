#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Puts "<what> <path>: <errno text>" into `error` (when given); returns false
// so a failing file step can end with `return FileError(...)`.
bool FileError(std::string* error, std::string_view what, const std::filesystem::path& path);

}  // namespace engine
