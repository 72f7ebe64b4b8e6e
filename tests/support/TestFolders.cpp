#include "tests/support/TestFolders.h"

#include <cstdlib>

namespace testsupport {

namespace {

// The folder `variable` names, else the one this build was configured with,
// so that a test or benchmark started by hand finds what CTest would give it.
std::filesystem::path FolderOf(const char* variable, const char* configured) {
    const char* dir = std::getenv(variable);
    return std::filesystem::path(dir && *dir ? dir : configured);
}

}  // namespace

std::filesystem::path SourceDir() { return FolderOf("SLOTS_SOURCE_DIR", SLOTS_CONFIGURED_SOURCE_DIR); }

std::filesystem::path BinaryDir() { return FolderOf("SLOTS_BINARY_DIR", SLOTS_CONFIGURED_BINARY_DIR); }

std::filesystem::path ArtifactFolder() {
    const std::filesystem::path folder = BinaryDir() / "artifacts";
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace testsupport
