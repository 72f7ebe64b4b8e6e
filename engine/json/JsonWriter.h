#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class JsonWriter {
public:
    using TextMembers = std::vector<std::pair<std::string, std::string>>;

    // An object of text members in the given order, indented by two spaces
    // with one member a line. Bytes that are not UTF-8 become U+FFFD.
    static std::string TextObject(const TextMembers& members);
};

}  // namespace engine
