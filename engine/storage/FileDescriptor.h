#pragma once

#include <string_view>

namespace engine {

// An open POSIX file, closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return _fd >= 0; }
    int Get() const { return _fd; }
    // Writes every byte, riding out interruptions and short writes.
    bool WriteAll(std::string_view bytes) const;
    // Closes now, reporting whether the last buffered writes made it.
    bool Close();

private:
    int _fd;
};

}  // namespace engine
