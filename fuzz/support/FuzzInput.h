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

    // `name` in a folder of this process's own, holding `text` alone.
    static std::filesystem::path AsFile(std::string_view text, const std::string& name) {
        static const std::filesystem::path folder = [] {
            std::filesystem::path made =
                std::filesystem::temp_directory_path() / ("slots-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(made);
            return made;
        }();
        const std::filesystem::path file = folder / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        return file;
    }
};

}  // namespace fuzzsupport
