/*
 * Looks up one element by row and position, checking each row's own length because rows may
 * differ.
 */
#include "game/net/records/ListIntArray.h"

#include <string>

#include "engine/log/Log.h"

std::optional<int> ListIntArray::GetElement(std::size_t x, std::size_t y) const {
    // The row test must come first, since the second test already indexes `list[x]`.
    if (x >= list.size() || y >= list[x].array.size()) {
        engine::Log::Error("ListIntArray has no element (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        return std::nullopt;
    }
    return list[x].array[y];
}
