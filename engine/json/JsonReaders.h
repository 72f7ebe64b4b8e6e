#pragma once

// The readers that turn one JSON value into one C++ value: ReadJson(value,
// out) for bool, integers (range checked), floating point, text, optionals
// (null reads as none), lists, maps with text or integer keys, and records
// with a `Read(JsonObjectView&)` member. A type of the game's own gets a
// ReadJson overload beside it, found by argument-dependent lookup.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/JsonObjectView.h"
#include "engine/json/JsonValueView.h"

namespace engine {

template <class T>
concept JsonRecord = requires(T& record, JsonObjectView& json) {
    record.Read(json);
};

bool ReadJson(const JsonValueView& value, bool& out);
bool ReadJson(const JsonValueView& value, std::string& out);
bool ReadJson(const JsonValueView& value, double& out);
bool ReadJson(const JsonValueView& value, float& out);

template <std::integral T>
requires(!std::same_as<T, bool>) bool ReadJson(const JsonValueView& value, T& out) {
    static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t), "64-bit unsigned integers are not read");
    std::int64_t wide = 0;
    if (!value.ReadInteger(wide, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                           static_cast<std::int64_t>(std::numeric_limits<T>::max()))) {
        return false;
    }
    out = static_cast<T>(wide);
    return true;
}

template <class T>
bool ReadJson(const JsonValueView& value, std::optional<T>& out);
template <class T>
bool ReadJson(const JsonValueView& value, std::vector<T>& out);
template <class T>
bool ReadJson(const JsonValueView& value, std::map<std::string, T>& out);
template <std::integral K, class T>
bool ReadJson(const JsonValueView& value, std::map<K, T>& out);
template <JsonRecord T>
bool ReadJson(const JsonValueView& value, T& out);

// A list whose elements are read by `element(const JsonValueView&, E&) -> bool`.
// Null reads as an empty list.
template <class E, class ElementReader>
bool ReadJsonList(const JsonValueView& value, std::vector<E>& out, ElementReader&& element) {
    out.clear();
    if (value.IsNull()) return true;
    if (!value.ExpectArray()) return false;
    out.resize(value.Size());
    bool ok = true;
    for (std::size_t i = 0; i < out.size(); ++i) {
        ok = element(value.Element(i), out[i]) && ok;
    }
    return ok;
}

// Turns an element reader into a reader of lists of such elements, for
// JsonObjectView::Get(name, field, JsonListOf(reader)).
template <class ElementReader>
auto JsonListOf(ElementReader element) {
    return [element](const JsonValueView& value, auto& list) { return ReadJsonList(value, list, element); };
}

template <class T>
bool ReadJson(const JsonValueView& value, std::optional<T>& out) {
    if (value.IsNull()) {
        out.reset();
        return true;
    }
    T inner{};
    if (!ReadJson(value, inner)) return false;
    out = std::move(inner);
    return true;
}

template <class T>
bool ReadJson(const JsonValueView& value, std::vector<T>& out) {
    return ReadJsonList(value, out, [](const JsonValueView& element, T& item) { return ReadJson(element, item); });
}

// A map whose keys `key(std::string_view, K&) -> bool` makes from member names.
template <class K, class T, class KeyReader>
bool ReadJsonMap(const JsonValueView& value, std::map<K, T>& out, KeyReader&& key) {
    out.clear();
    if (value.IsNull()) return true;
    if (!value.ExpectObject()) return false;
    bool ok = true;
    value.ForEachMember([&](std::string_view name, const JsonValueView& member) {
        K parsedKey{};
        if (!key(name, parsedKey)) {
            member.Fail("the key is not of the expected kind");
            ok = false;
            return;
        }
        ok = ReadJson(member, out[std::move(parsedKey)]) && ok;
    });
    return ok;
}

template <class T>
bool ReadJson(const JsonValueView& value, std::map<std::string, T>& out) {
    return ReadJsonMap(value, out, [](std::string_view name, std::string& key) {
        key = name;
        return true;
    });
}

template <std::integral K, class T>
bool ReadJson(const JsonValueView& value, std::map<K, T>& out) {
    return ReadJsonMap(value, out, [](std::string_view name, K& key) {
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
        return error == std::errc{} && end == name.data() + name.size();
    });
}

// Null reads as the record's empty value; missing members keep their defaults.
template <JsonRecord T>
bool ReadJson(const JsonValueView& value, T& out) {
    out = T{};
    if (value.IsNull()) return true;
    std::optional<JsonObjectView> object = value.AsObject();
    if (!object) return false;
    const int errorsBefore = value.ErrorCount();
    out.Read(*object);
    return value.ErrorCount() == errorsBefore;
}

template <class T>
bool JsonObjectView::Get(std::string_view name, T& field) const {
    return Get(name, field, [](const JsonValueView& value, T& out) { return ReadJson(value, out); });
}

template <class T, class Reader>
bool JsonObjectView::Get(std::string_view name, T& field, Reader&& reader) const {
    const std::optional<JsonValueView> member = Find(name);
    if (!member) return false;
    T value{};
    if (!reader(*member, value)) return false;
    field = std::move(value);
    return true;
}

}  // namespace engine
