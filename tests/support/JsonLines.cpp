/*
 * Parses line by line, keeping the order of object keys. A file that cannot be opened gives an
 * empty list; a blank line throws.
 */
#include "tests/support/JsonLines.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace testsupport {

std::vector<nlohmann::ordered_json> ReadJsonLines(const std::filesystem::path& path) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

}  // namespace testsupport
