#pragma once

#include <filesystem>

namespace testsupport {

// The repository's root: where CTest says it is, else where it was when the
// build was configured.
std::filesystem::path SourceDir();

// The build folder, found the same way.
std::filesystem::path BinaryDir();

// Where tests leave what is worth looking at afterwards (screenshots, image
// differences): artifacts/ under the build folder, created when missing.
std::filesystem::path ArtifactFolder();

}  // namespace testsupport
