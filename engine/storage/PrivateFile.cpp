/*
 * Reads, appends to or empties a file through a FileDescriptor, which closes it on every return
 * path. Read checks the file's kind and size before taking any data, then enforces the limit again
 * as it goes. Append and Empty share OpenAndWrite and differ only in the open flag and the text.
 */
#include "engine/storage/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "engine/storage/FileDescriptor.h"
#include "engine/storage/FileError.h"

namespace engine {

namespace {

bool OpenAndWrite(const std::filesystem::path& path, int flags, std::string_view text, std::string* error) {
    // The mode applies only when the file is created; an existing one keeps its own.
    FileDescriptor file(::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    if (!file.IsOpen()) return FileError(error, "cannot open", path);
    // Closed by hand because the destructor would drop the result.
    if (!file.WriteAll(text) || !file.Close()) return FileError(error, "cannot write", path);
    return true;
}

}  // namespace

std::optional<std::string> PrivateFile::Read(const std::filesystem::path& path, std::string* error,
                                             std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO returns at once and is refused below.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.IsOpen()) {
        FileError(error, "cannot open", path);
        return std::nullopt;
    }
    struct stat status {};
    // Inspects the open descriptor, not the path, so the answer is about the very file being read
    // even if the name is replaced meanwhile.
    if (::fstat(file.Get(), &status) != 0) {
        FileError(error, "cannot inspect", path);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        if (error) *error = path.string() + " is not a regular file";
        return std::nullopt;
    }
    const auto tooLarge = [&] {
        if (error) *error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    };
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return tooLarge();
    std::string contents;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        // Zero means end of file, the only way out with contents; an empty file gives an empty
        // string, not none.
        if (count == 0) return contents;
        if (count < 0) {
            if (errno == EINTR) continue;
            FileError(error, "cannot read", path);
            return std::nullopt;
        }
        // The file may grow while it is read.
        if (contents.size() + static_cast<std::size_t>(count) > maxBytes) return tooLarge();
        contents.append(buffer, static_cast<std::size_t>(count));
    }
}

bool PrivateFile::Append(const std::filesystem::path& path, std::string_view text, std::string* error) {
    // With O_APPEND each write lands at the file's current end, even if another process has added
    // to it.
    return OpenAndWrite(path, O_APPEND, text, error);
}

bool PrivateFile::Empty(const std::filesystem::path& path, std::string* error) {
    // Opening with O_TRUNC does the emptying; WriteAll has no bytes to write.
    return OpenAndWrite(path, O_TRUNC, {}, error);
}

}  // namespace engine
