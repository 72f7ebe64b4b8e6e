#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/json/JsonValueView.h"

namespace engine {

// The members of one JSON object, looked up by name exactly first and then
// without regard to case. A record reader is one Get per member:
//
//   void Read(engine::JsonObjectView& json) {
//       json.Get("balance", balance);
//       json.Get("unFinishedBonusSlotId", unFinishedBonusSlotId);  // std::optional<int>
//   }
//
// Get leaves the field as it was when the member is missing (no error) or of
// the wrong kind (an error naming it, which makes the whole read fail).
class JsonObjectView {
public:
    explicit JsonObjectView(JsonValueView object) : _object(std::move(object)) {}

    std::optional<JsonValueView> Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name).has_value(); }
    const JsonValueView& Value() const { return _object; }

    // True when the member was present and read into `field`.
    template <class T>
    bool Get(std::string_view name, T& field) const;

    // Reads the member with `reader(const JsonValueView&, T&) -> bool`, for
    // members whose form the default readers do not know.
    template <class T, class Reader>
    bool Get(std::string_view name, T& field, Reader&& reader) const;

private:
    JsonValueView _object;
};

}  // namespace engine

// The member templates are defined with the readers they call.
#include "engine/json/JsonReaders.h"
