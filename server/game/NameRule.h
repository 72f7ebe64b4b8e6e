#pragma once

#include <string>
#include <string_view>

namespace slotserver {

// Display names: 1 to 20 characters of valid UTF-8; ASCII letters, digits,
// space and - _ . ' plus letters beyond ASCII; no control, invisible or
// direction-changing characters, no blank-looking fillers, no
// noncharacters, nothing beyond the Basic Multilingual Plane (emoji and
// other characters the game's font does not draw), at most
// MAX_MARKS_IN_A_ROW combining marks on one letter; no space at either end.
class NameRule {
public:
    static constexpr std::size_t MAX_CHARACTERS = 20;
    static constexpr std::size_t MAX_MARKS_IN_A_ROW = 2;

    // Empty when the name is acceptable, otherwise why it is not.
    static std::string Problem(std::string_view name);
};

}  // namespace slotserver
