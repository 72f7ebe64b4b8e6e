#include "engine/record/RecordWriter.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
// A frame's few lines cost microseconds at any level; the default level
// keeps ten minutes of play well under a megabyte.
constexpr const char* WRITE_MODE = "wb6";
// Everything written reaches the file and can be read back, as with a sync
// flush, without its byte alignment: a few bytes a frame less.
constexpr int FLUSH = Z_PARTIAL_FLUSH;
}  // namespace

struct RecordWriter::File {
    gzFile handle = nullptr;
    ~File() {
        if (handle) gzclose(handle);
    }
};

std::unique_ptr<RecordWriter> RecordWriter::Create(const std::filesystem::path& path, std::string* error) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        *error = std::strerror(errno);
        return nullptr;
    }
    auto file = std::make_unique<File>();
    file->handle = gzdopen(descriptor, WRITE_MODE);
    if (!file->handle) {
        ::close(descriptor);
        *error = "cannot start the compression";
        return nullptr;
    }
    return std::unique_ptr<RecordWriter>(new RecordWriter(path, std::move(file)));
}

RecordWriter::RecordWriter(std::filesystem::path path, std::unique_ptr<File> file)
    : _path(std::move(path)), _file(std::move(file)) {}

RecordWriter::~RecordWriter() = default;

void RecordWriter::WriteLine(std::string_view line) {
    if (!_good) return;
    const bool written = line.empty() || gzwrite(_file->handle, line.data(), static_cast<unsigned>(line.size())) > 0;
    _good = written && gzputc(_file->handle, '\n') == '\n';
    _textBytes += line.size() + 1;
}

void RecordWriter::Flush() {
    if (_good) _good = gzflush(_file->handle, FLUSH) == Z_OK;
}

}  // namespace engine
