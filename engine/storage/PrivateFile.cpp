#include "engine/storage/PrivateFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/storage/FileDescriptor.h"
#include "engine/storage/FileError.h"

namespace engine {

namespace {

bool OpenAndWrite(const std::filesystem::path& path, int flags, std::string_view text, std::string* error) {
    FileDescriptor file(::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    if (!file.IsOpen()) return FileError(error, "cannot open", path);
    if (!file.WriteAll(text) || !file.Close()) return FileError(error, "cannot write", path);
    return true;
}

}  // namespace

std::optional<std::string> PrivateFile::Read(const std::filesystem::path& path, std::string* error) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        FileError(error, "cannot open", path);
        return std::nullopt;
    }
    std::string contents;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count == 0) return contents;
        if (count < 0) {
            if (errno == EINTR) continue;
            FileError(error, "cannot read", path);
            return std::nullopt;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
}

bool PrivateFile::Append(const std::filesystem::path& path, std::string_view text, std::string* error) {
    return OpenAndWrite(path, O_APPEND, text, error);
}

bool PrivateFile::Empty(const std::filesystem::path& path, std::string* error) {
    return OpenAndWrite(path, O_TRUNC, {}, error);
}

}  // namespace engine
