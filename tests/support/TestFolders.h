#pragma once

#include <filesystem>

namespace testsupport {

// The repository's root: where CTest says it is, else the current folder.
std::filesystem::path SourceDir();

// Where tests leave what is worth looking at afterwards (screenshots, image
// differences): artifacts/ under the build folder, created when missing.
std::filesystem::path ArtifactFolder();

}  // namespace testsupport
