/*
 * Writes a temporary file beside the target, renames it into place, then flushes the folder. The
 * data is synced before the rename, so the new name never points at contents still unwritten.
 * Failures end in FileError, which reads errno.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/storage/FileDescriptor.h"
#include "engine/storage/FileError.h"

namespace engine {

namespace {

// The rename is only durable once the folder's entry list is on disk.
void FlushFolder(const std::filesystem::path& folder) {
    // Best effort: the target is already replaced by now, so a failure here is not reported.
    const FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen()) ::fsync(handle.Get());
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents, std::string* error) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();

    // mkostemp fills in the X's inside this string, which then holds the real name that rename and
    // unlink need.
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen()) return FileError(error, "cannot create a temporary file for", path);
    const bool written = ::fchmod(file.Get(), 0600) == 0 && file.WriteAll(contents) && ::fsync(file.Get()) == 0;
    const int writeErrno = errno;
    if (!file.Close() || !written) {
        errno = writeErrno;
        ::unlink(temporary.c_str());
        return FileError(error, "cannot write", path);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temporary.c_str());
        // unlink may overwrite errno, so rename's value is put back for the message.
        errno = renameErrno;
        return FileError(error, "cannot replace", path);
    }
    FlushFolder(folder);
    return true;
}

}  // namespace engine
