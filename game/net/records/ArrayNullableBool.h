#pragma once

#include <optional>
#include <vector>

#include "engine/json/JsonValueView.h"

namespace Tarvo_JsonUtility {

// Reads an array of optional flags element by element: true (or the text
// "True") gives true, false (or "False") gives false, anything else (null,
// other text, numbers) gives none; order and length are kept. Null reads
// as an empty list; a value that is not an array fails. Only reading is
// supported.
bool ArrayNullableBool(const engine::JsonValueView& value, std::vector<std::optional<bool>>& out);

}  // namespace Tarvo_JsonUtility
