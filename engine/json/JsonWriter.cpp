/*
 * Builds an object of text members and prints it, using ordered_json because the plain json type
 * would sort the names.
 */
#include "engine/json/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string JsonWriter::TextObject(const TextMembers& members) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // A repeated name keeps its first position but takes the last value.
    for (const auto& [name, value] : members) object[name] = value;
    return object.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
