/*
 * Owns one descriptor and closes it at most once, by Close or the destructor.
 */
#include "engine/storage/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace engine {

FileDescriptor::~FileDescriptor() { Close(); }

bool FileDescriptor::WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = ::write(_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write drops only the bytes taken, and the loop sends the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FileDescriptor::Close() {
    if (_fd < 0) return true;
    const int result = ::close(_fd);
    // Cleared even when close fails, so the destructor won't close a number since reused.
    _fd = -1;
    return result == 0;
}

}  // namespace engine
