#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A gzip-compressed file of text lines, written as a run goes: each Flush()
// brings everything written so far to the file in a form that can be read
// back, so a run that dies keeps its lines up to the last flush. The file is
// private to the user (0600). `zcat FILE` shows it.
class RecordWriter {
public:
    // None, with the reason, when the file cannot be made.
    static std::unique_ptr<RecordWriter> Create(const std::filesystem::path& path, std::string* error);
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // One line; a line break is added.
    void WriteLine(std::string_view line);
    void Flush();
    // False once a write failed (a full disk); later lines are dropped.
    bool Good() const { return _good; }
    const std::filesystem::path& Path() const { return _path; }
    // Bytes of text written so far, before compression.
    std::uint64_t TextBytes() const { return _textBytes; }

private:
    struct File;
    RecordWriter(std::filesystem::path path, std::unique_ptr<File> file);

    std::filesystem::path _path;
    std::unique_ptr<File> _file;
    std::uint64_t _textBytes = 0;
    bool _good = true;
};

}  // namespace engine
