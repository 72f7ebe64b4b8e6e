/*
 * Looks a member up by its exact name, then scans while ignoring case, so an exact match wins over
 * a variant that comes earlier.
 */
#include "engine/json/JsonObjectView.h"

#include <nlohmann/json.hpp>

#include "engine/text/AsciiCase.h"

namespace engine {

std::optional<JsonValueView> JsonObjectView::Find(std::string_view name) const {
    const nlohmann::json& object = _object.Raw();
    if (const auto exact = object.find(name); exact != object.end()) return _object.Child(*exact, exact.key());
    for (auto member = object.begin(); member != object.end(); ++member) {
        // The path takes the key as the document spells it, not as the caller does.
        if (EqualsIgnoringCase(member.key(), name)) return _object.Child(*member, member.key());
    }
    return std::nullopt;
}

}  // namespace engine
