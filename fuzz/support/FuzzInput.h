#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzzsupport {

// A fuzz input as its parser takes it: as text, or, for parsers that read a
// file, as a file of this process's own.
class FuzzInput {
public:
    static std::string_view Text(const std::uint8_t* data, std::size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }

    // `name` in a folder of this process's own, holding `text` alone; the
    // folder goes when the process ends.
    static std::filesystem::path AsFile(std::string_view text, const std::string& name) {
        static const Folder folder;
        const std::filesystem::path file = folder.path / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        return file;
    }

private:
    struct Folder {
        // Memory-backed where there is such a folder: a disk file system
        // flushes a truncated file on close, a thousand times a second.
        Folder() {
            std::error_code code;
            const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", code)
                ? std::filesystem::path("/dev/shm")
                : std::filesystem::temp_directory_path();
            path = base / ("slots-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code code;
            std::filesystem::remove_all(path, code);
        }
        std::filesystem::path path;
    };
};

}  // namespace fuzzsupport
