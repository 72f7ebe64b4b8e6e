/*
 * Makes and removes a scratch folder for tests, with small helpers to write, read and inspect
 * files. Cleanup ignores errors, so a leftover file does not fail a test.
 */
#include "tests/support/TempFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace testsupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "slots-test-XXXXXX").string();
    _path = ::mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

// Lists direct entries only, in no particular order, so sort before comparing.
std::vector<std::string> TempFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_path)) names.push_back(entry.path().filename());
    return names;
}

void TempFolder::Clear() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(_path, ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

// Binary mode keeps the bytes unchanged; a file that cannot be opened reads as empty.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& path, const std::string& contents) {
    // The temporary stream closes at the end of the statement, so the contents can be read back at
    // once.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

unsigned Mode(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    // Drops the file type bits: 0100600 becomes 0600.
    return info.st_mode & 0777;
}

}  // namespace testsupport
