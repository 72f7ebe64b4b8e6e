#pragma once

#include <string_view>

namespace engine {

// ASCII letters compared without case; other bytes compared as they are.
// Header and member names are ASCII, so no locale is involved.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace engine
