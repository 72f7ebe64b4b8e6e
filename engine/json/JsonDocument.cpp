#include "engine/json/JsonDocument.h"

#include <nlohmann/json.hpp>

namespace engine {

JsonDocument::JsonDocument() : _root(std::make_unique<nlohmann::json>()), _errors(std::make_unique<JsonReadErrors>()) {}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::Parse(std::string_view text) {
    JsonDocument document;
    try {
        *document._root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        document.Root().Fail(std::string("not JSON: ") + error.what());
    }
    return document;
}

bool JsonDocument::Ok() const { return _errors->count == 0; }

const std::string& JsonDocument::Error() const { return _errors->first; }

JsonValueView JsonDocument::Root() const { return JsonValueView(*_root, *_errors, ""); }

}  // namespace engine
