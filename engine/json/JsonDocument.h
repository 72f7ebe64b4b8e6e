#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonObjectView.h"

namespace engine {

// A parsed JSON text and the errors met while reading it. Most callers only
// need ReadAs:
//
//   std::optional<SpinResult> spin = engine::JsonDocument::ReadAs<SpinResult>(text);
//   if (!spin) { ...the text was not a SpinResult... }
class JsonDocument {
public:
    // Texts that nest arrays and objects deeper than this do not parse.
    static constexpr std::size_t MAX_DEPTH = 64;

    static JsonDocument Parse(std::string_view text);
    // True when `text` nests deeper than MAX_DEPTH, told without parsing it:
    // for a caller that parses with nlohmann::json itself.
    static bool NestsTooDeep(std::string_view text);

    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    // Parsed, and no read from Root() has failed so far.
    bool Ok() const;
    // The first failure: where and why ("nextModes.fsCnt: expected an integer, got text").
    const std::string& Error() const;
    // The whole document; null when the text did not parse.
    JsonValueView Root() const;

    // The text read as a T, or none when it is not JSON or any member of the
    // record has the wrong kind; `error` then tells the first failure.
    template <class T>
    static std::optional<T> ReadAs(std::string_view text, std::string* error = nullptr);

private:
    JsonDocument();

    std::unique_ptr<nlohmann::json> _root;
    // Held apart so views keep pointing at it when the document moves.
    std::unique_ptr<JsonReadErrors> _errors;
};

template <class T>
std::optional<T> JsonDocument::ReadAs(std::string_view text, std::string* error) {
    const JsonDocument document = Parse(text);
    T value{};
    // A bare null is no record at all, though a null member reads as empty.
    if (document.Ok() && document.Root().IsNull()) document.Root().Fail("null instead of a value");
    if (document.Ok()) ReadJson(document.Root(), value);
    if (!document.Ok()) {
        if (error) *error = document.Error();
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
