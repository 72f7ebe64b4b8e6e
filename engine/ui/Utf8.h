#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

// Code points of UTF-8 text; malformed bytes are dropped, not guessed at.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

}  // namespace engine::utf8
