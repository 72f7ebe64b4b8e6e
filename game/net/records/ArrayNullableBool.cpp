/*
 * Reads a JSON list of flags that may be absent, turning each element into true, false or none
 * through ElementFlag.
 */
#include "game/net/records/ArrayNullableBool.h"

#include <string>

#include "engine/json/JsonReaders.h"

namespace Tarvo_JsonUtility {

namespace {
std::optional<bool> ElementFlag(const engine::JsonValueView& element) {
    bool flag = false;
    if (element.Kind() == engine::JsonKind::Boolean && element.ReadBool(flag)) return flag;
    std::string text;
    if (element.Kind() == engine::JsonKind::Text && element.ReadText(text)) {
        // The match is exact: the text "true" in lower case gives none.
        if (text == "True") return true;
        if (text == "False") return false;
    }
    return std::nullopt;
}
}  // namespace

bool ArrayNullableBool(const engine::JsonValueView& value, std::vector<std::optional<bool>>& out) {
    return engine::ReadJsonList(value, out, [](const engine::JsonValueView& element, std::optional<bool>& flag) {
        // Succeeds even when the element gives none, so later flags keep their positions;
        // ModesHolder looks them up by index.
        flag = ElementFlag(element);
        return true;
    });
}

}  // namespace Tarvo_JsonUtility
