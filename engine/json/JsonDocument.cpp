#include "engine/json/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

JsonDocument::JsonDocument() : _root(std::make_unique<nlohmann::json>()), _errors(std::make_unique<JsonReadErrors>()) {}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

namespace {

// The deepest nesting of arrays and objects in `text`, counted without
// parsing (brackets inside strings do not count), stopping past `limit`.
std::size_t NestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

bool JsonDocument::NestsTooDeep(std::string_view text) { return NestingDepth(text, MAX_DEPTH) > MAX_DEPTH; }

JsonDocument JsonDocument::Parse(std::string_view text) {
    JsonDocument document;
    // Every walk of a parsed value (reading, writing, freeing) may recurse
    // once per level, so a hostile text must not nest without end.
    if (NestsTooDeep(text)) {
        document.Root().Fail("not JSON: nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
        return document;
    }
    try {
        *document._root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // parse_error for bad syntax, out_of_range for numbers beyond a double ("1e999").
        document.Root().Fail(std::string("not JSON: ") + error.what());
    }
    return document;
}

bool JsonDocument::Ok() const { return _errors->count == 0; }

const std::string& JsonDocument::Error() const { return _errors->first; }

JsonValueView JsonDocument::Root() const { return JsonValueView(*_root, *_errors, ""); }

}  // namespace engine
