#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class JsonKind { Null, Boolean, Integer, Number, Text, Array, Object };

std::string_view JsonKindName(JsonKind kind);

class JsonObjectView;

// Where the errors of one read are gathered: the first one is kept whole,
// since it names the member that broke the record.
struct JsonReadErrors {
    std::string first;
    int count = 0;
};

// One value inside a parsed document, with the path that leads to it
// ("nextModes.rsHolder[2]") for error messages. A view is only valid while
// its document lives. Reads never throw: a value of the wrong kind records
// an error naming the path and returns false.
class JsonValueView {
public:
    JsonValueView(const nlohmann::json& value, JsonReadErrors& errors, std::string path);

    JsonKind Kind() const;
    bool IsNull() const { return Kind() == JsonKind::Null; }
    const std::string& Path() const { return _path; }

    bool ReadBool(bool& out) const;
    bool ReadInteger(std::int64_t& out, std::int64_t min, std::int64_t max) const;
    bool ReadNumber(double& out) const;
    bool ReadText(std::string& out) const;  // null reads as empty text

    // An object or array: the view of it; otherwise an error and none.
    std::optional<JsonObjectView> AsObject() const;
    bool ExpectArray() const;
    bool ExpectObject() const;
    std::size_t Size() const;  // elements of an array, members of an object
    JsonValueView Element(std::size_t index) const;
    void ForEachMember(const std::function<void(std::string_view name, const JsonValueView& value)>& visit) const;

    // For custom readers: records an error at this value's path.
    void Fail(std::string_view message) const;
    int ErrorCount() const { return _errors->count; }

    const nlohmann::json& Raw() const { return *_value; }
    // The view of `member`, one of this object's members, named `name`.
    JsonValueView Child(const nlohmann::json& member, std::string_view name) const;

private:
    const nlohmann::json* _value;
    JsonReadErrors* _errors;
    std::string _path;
};

}  // namespace engine
