/*
 * Reads typed values out of a parsed JSON tree and records what does not fit. A view points at its
 * value and at an error record shared by the whole document, and carries its own path; Element,
 * Child and ForEachMember make views that extend the path but keep the same record, so a failure
 * deep down counts for the entire read. The Read methods check the stored kind first, and on a
 * mismatch call Fail and leave the output unchanged.
 */
#include "engine/json/JsonValueView.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/json/JsonObjectView.h"

namespace engine {

// The names carry their article so that they fit straight into "expected ..., got ..." messages.
std::string_view JsonKindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Boolean:
            return "a boolean";
        case JsonKind::Integer:
            return "an integer";
        case JsonKind::Number:
            return "a number";
        case JsonKind::Text:
            return "text";
        case JsonKind::Array:
            return "a list";
        case JsonKind::Object:
            return "an object";
    }
    return "unknown";
}

JsonValueView::JsonValueView(const nlohmann::json& value, JsonReadErrors& errors, std::string path)
    : _value(&value), _errors(&errors), _path(std::move(path)) {}

// The parser stores non-negative integers as unsigned and negative ones as signed; both count as
// Integer. A number written with a fraction or exponent is Number even when whole, such as 5.0.
JsonKind JsonValueView::Kind() const {
    switch (_value->type()) {
        case nlohmann::json::value_t::boolean:
            return JsonKind::Boolean;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return JsonKind::Integer;
        case nlohmann::json::value_t::number_float:
            return JsonKind::Number;
        case nlohmann::json::value_t::string:
            return JsonKind::Text;
        case nlohmann::json::value_t::array:
            return JsonKind::Array;
        case nlohmann::json::value_t::object:
            return JsonKind::Object;
        default:
            return JsonKind::Null;
    }
}

void JsonValueView::Fail(std::string_view message) const {
    // Every failure raises the count, though only the first keeps its message; record readers
    // compare ErrorCount before and after to learn whether their own members failed.
    if (_errors->count++ == 0) {
        _errors->first = (_path.empty() ? std::string("the document") : _path) + ": " + std::string(message);
    }
}

namespace {

std::string Expected(std::string_view wanted, JsonKind got) {
    return "expected " + std::string(wanted) + ", got " + std::string(JsonKindName(got));
}

}  // namespace

bool JsonValueView::ReadBool(bool& out) const {
    if (Kind() != JsonKind::Boolean) {
        Fail(Expected("a boolean", Kind()));
        return false;
    }
    out = _value->get<bool>();
    return true;
}

bool JsonValueView::ReadInteger(std::int64_t& out, std::int64_t min, std::int64_t max) const {
    const auto outOfRange = [&] {
        Fail("the number " + _value->dump() + " is outside " + std::to_string(min) + " to " + std::to_string(max));
        return false;
    };
    if (_value->is_number_unsigned()) {
        const auto value = _value->get<std::uint64_t>();
        // Compared as unsigned, because a value above the signed 64-bit maximum would turn
        // negative if it were cast first. With a max of 127, the number 300 is refused here.
        if (value > static_cast<std::uint64_t>(max)) return outOfRange();
        out = static_cast<std::int64_t>(value);
        return true;
    }
    if (_value->is_number_integer()) {
        const auto value = _value->get<std::int64_t>();
        if (value < min || value > max) return outOfRange();
        out = value;
        return true;
    }
    // A whole number written with a fraction part ("5.0") is still that number.
    if (_value->is_number_float()) {
        const double value = _value->get<double>();
        // 5.0 equals its truncation and goes on; 5.5 truncates to 5 and is refused.
        if (std::trunc(value) != value) {
            Fail(Expected("an integer", JsonKind::Number) + " " + _value->dump());
            return false;
        }
        // -min is a power of two, exact as a double, unlike max for 64 bits.
        if (value < static_cast<double>(min) || value >= -static_cast<double>(min) ||
            value > static_cast<double>(max)) {
            // For 64 bits, max rounds up to 2^63 as a double, so 9223372036854775808.0 is not
            // above it; the comparison with -min is what catches that value.
            return outOfRange();
        }
        // The range check has to come first, since converting a double that does not fit the
        // integer type is undefined.
        out = static_cast<std::int64_t>(value);
        return true;
    }
    Fail(Expected("an integer", Kind()));
    return false;
}

bool JsonValueView::ReadNumber(double& out) const {
    // Integers are accepted too, so 5 reads as 5.0; beyond 2^53 they may be rounded to the nearest
    // double.
    if (!_value->is_number()) {
        Fail(Expected("a number", Kind()));
        return false;
    }
    out = _value->get<double>();
    return true;
}

bool JsonValueView::ReadText(std::string& out) const {
    if (_value->is_null()) {
        out.clear();
        return true;
    }
    if (!_value->is_string()) {
        Fail(Expected("text", Kind()));
        return false;
    }
    // get_ref avoids a temporary string; the assignment still copies, so `out` may outlive the
    // document.
    out = _value->get_ref<const std::string&>();
    return true;
}

std::optional<JsonObjectView> JsonValueView::AsObject() const {
    if (!ExpectObject()) return std::nullopt;
    return JsonObjectView(*this);
}

bool JsonValueView::ExpectObject() const {
    if (_value->is_object()) return true;
    Fail(Expected("an object", Kind()));
    return false;
}

bool JsonValueView::ExpectArray() const {
    if (_value->is_array()) return true;
    Fail(Expected("a list", Kind()));
    return false;
}

// The library counts a scalar as one element, so scalars are sorted out first and give 0.
std::size_t JsonValueView::Size() const { return _value->is_structured() ? _value->size() : 0; }

JsonValueView JsonValueView::Element(std::size_t index) const {
    // The index must be below Size() of an array: the library's const operator[] does not check
    // it.
    return JsonValueView((*_value)[index], *_errors, _path + "[" + std::to_string(index) + "]");
}

void JsonValueView::ForEachMember(
    const std::function<void(std::string_view name, const JsonValueView& value)>& visit) const {
    // Anything but an object is skipped without an error; a caller that needs one calls
    // ExpectObject first, as ReadJsonMap does.
    if (!_value->is_object()) return;
    for (auto member = _value->begin(); member != _value->end(); ++member) {
        visit(member.key(), Child(*member, member.key()));
    }
}

JsonValueView JsonValueView::Child(const nlohmann::json& member, std::string_view name) const {
    // A member of the root has no leading dot: "nextModes" first, then "nextModes.fsCnt" below it.
    return JsonValueView(member, *_errors, _path.empty() ? std::string(name) : _path + "." + std::string(name));
}

}  // namespace engine
