#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace testsupport {

// Every line of a JSON-lines file, parsed; a line that is not JSON throws.
std::vector<nlohmann::ordered_json> ReadJsonLines(const std::filesystem::path& path);

}  // namespace testsupport
