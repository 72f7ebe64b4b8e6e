/*
 * Looks folders up in the environment on each call, falling back to the current folder when a
 * variable is unset.
 */
#include "tests/support/TestFolders.h"

#include <cstdlib>

namespace testsupport {

namespace {

std::filesystem::path FolderOf(const char* variable) {
    const char* dir = std::getenv(variable);
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

}  // namespace

std::filesystem::path SourceDir() { return FolderOf("SLOTS_SOURCE_DIR"); }

std::filesystem::path ArtifactFolder() {
    const std::filesystem::path folder = FolderOf("SLOTS_BINARY_DIR") / "artifacts";
    // Does nothing when the folder already exists, so repeated calls are fine.
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace testsupport
