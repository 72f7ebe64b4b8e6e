/*
 * Converts machine kinds to and from names and numbers, and reads a kind from JSON text or a JSON
 * integer through those same lookups.
 */
#include "game/net/records/SlotsType.h"

#include <limits>
#include <string>

namespace {
// Indexed by the enum's numeric value, so the order here must match SlotsType and ALL.
constexpr std::array<std::string_view, 5> NAMES{"AFRICA", "VIKINGS", "SISTERS", "CARNIVAL", "HEAVENHELL"};
}

std::string_view SlotsTypes::Name(SlotsType type) { return NAMES[static_cast<std::size_t>(type)]; }

std::optional<SlotsType> SlotsTypes::FromName(std::string_view name) {
    for (SlotsType type : ALL) {
        if (Name(type) == name) return type;
    }
    return std::nullopt;
}

std::optional<SlotsType> SlotsTypes::FromNumber(long long number) {
    // Checked before the cast to an index, so -1 and 5 give none.
    if (number < 0 || number >= static_cast<long long>(ALL.size())) return std::nullopt;
    return ALL[static_cast<std::size_t>(number)];
}

bool ReadJson(const engine::JsonValueView& value, SlotsType& out) {
    std::optional<SlotsType> type;
    if (value.Kind() == engine::JsonKind::Text) {
        std::string name;
        value.ReadText(name);
        type = SlotsTypes::FromName(name);
    } else if (value.Kind() == engine::JsonKind::Integer) {
        std::int64_t number = 0;
        if (value.ReadInteger(number, std::numeric_limits<std::int64_t>::min(),
                              std::numeric_limits<std::int64_t>::max())) {
            type = SlotsTypes::FromNumber(number);
        }
    }
    // An unknown name, an out-of-range number and other JSON kinds end here, and out keeps its old
    // value.
    if (!type) {
        value.Fail("not a machine kind");
        return false;
    }
    out = *type;
    return true;
}
