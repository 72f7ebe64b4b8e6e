/*
 * Holds what is the same for both databases, built on the virtual calls each of them implements.
 */
#include "server/storage/Statement.h"

namespace slotserver {

Statement& Statement::BindOptional(int index, const std::optional<std::string>& value) {
    return value ? Bind(index, std::string_view(*value)) : BindNull(index);
}

void Statement::Run() {
    while (Step()) {}
}

std::optional<std::string> Statement::OptionalText(int column) const {
    // Checked first so that null stays distinct from an empty text.
    if (IsNull(column)) return std::nullopt;
    return Text(column);
}

}  // namespace slotserver
