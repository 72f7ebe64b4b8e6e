/*
 * Builds the message from errno, so call it before anything else can change errno.
 */
#include "engine/storage/FileError.h"

#include <cerrno>
#include <cstring>

namespace engine {

bool FileError(std::string* error, std::string_view what, const std::filesystem::path& path) {
    if (error) *error = std::string(what) + " " + path.string() + ": " + std::strerror(errno);
    return false;
}

}  // namespace engine
