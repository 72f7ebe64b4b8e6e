#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard Base64 with padding, as tokens travel in bearer headers.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // None when the text is not padded Base64.
    static std::optional<std::string> Decode(std::string_view text);
};
