#include "engine/record/RecordReader.h"

#include <zlib.h>

#include <array>
#include <memory>

namespace engine {

namespace {

struct GzCloser {
    void operator()(gzFile_s* file) const { gzclose(file); }
};

// The stream ended before its end: what a run that died leaves behind.
// Any other error (bad data, a failed check sum) is damage.
bool CutShort(gzFile_s* file) {
    int code = Z_OK;
    gzerror(file, &code);
    return code == Z_BUF_ERROR;
}

// Splits `chunk` into `lines`, carrying an unfinished line in `partial`.
bool TakeLines(std::string_view chunk, std::string& partial, std::vector<std::string>& lines, std::string* error) {
    for (std::size_t from = 0; from < chunk.size();) {
        const std::size_t end = chunk.find('\n', from);
        partial.append(chunk.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        if (partial.size() > RecordReader::MAX_LINE_BYTES) {
            *error = "a line is longer than " + std::to_string(RecordReader::MAX_LINE_BYTES) + " bytes";
            return false;
        }
        if (end == std::string_view::npos) break;
        lines.push_back(std::move(partial));
        partial.clear();
        from = end + 1;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> RecordReader::ReadLines(const std::filesystem::path& path, std::string* error,
                                                                std::size_t maxLines) {
    std::unique_ptr<gzFile_s, GzCloser> file(gzopen(path.c_str(), "rb"));
    if (!file) {
        *error = "cannot open " + path.string();
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::string partial;
    std::array<char, 1 << 16> buffer{};
    std::size_t total = 0;
    while (true) {
        const int read = gzread(file.get(), buffer.data(), static_cast<unsigned>(buffer.size()));
        if (read < 0 && !CutShort(file.get())) {
            *error = path.string() + " is damaged: " + gzerror(file.get(), nullptr);
            return std::nullopt;
        }
        // A stream cut short reads as an error after its last complete block:
        // what came before it is kept, the unfinished line is not.
        if (read <= 0) break;
        total += static_cast<std::size_t>(read);
        if (total > MAX_TEXT_BYTES) {
            *error = path.string() + " holds more than " + std::to_string(MAX_TEXT_BYTES) + " bytes of text";
            return std::nullopt;
        }
        if (!TakeLines({buffer.data(), static_cast<std::size_t>(read)}, partial, lines, error)) return std::nullopt;
        if (lines.size() > maxLines) {
            *error = path.string() + " holds more than " + std::to_string(maxLines) + " lines";
            return std::nullopt;
        }
    }
    return lines;
}

}  // namespace engine
