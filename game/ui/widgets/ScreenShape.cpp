/*
 * Fits the design area to a window by keeping one side of the canvas and deriving the other from
 * the window's aspect, and reads a window size from text.
 */
#include "game/ui/widgets/ScreenShape.h"

#include <charconv>
#include <cmath>

namespace {
constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;

std::optional<int> Side(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text, so "800px" is refused, as are an empty side and a
    // number too big for int.
    if (error != std::errc() || end != text.data() + text.size() || value < MIN_SIDE || value > MAX_SIDE) {
        return std::nullopt;
    }
    return value;
}
}  // namespace

engine::Vec2 ScreenShape::CanvasFor(engine::Vec2 window) {
    if (window.x <= 0 || window.y <= 0) return DESIGN;
    const float aspect = window.x / window.y;
    // The design's aspect is 0.5625. A 1080 x 2400 window (0.45) keeps the width and gets 1080 /
    // 0.45 = 2400 high; a 1200 x 1600 one (0.75) keeps the height and gets 1920 * 0.75 = 1440
    // wide.
    if (aspect < DESIGN.x / DESIGN.y) return {DESIGN.x, std::round(DESIGN.x / aspect)};
    return {std::round(DESIGN.y * aspect), DESIGN.y};
}

std::optional<engine::Vec2> ScreenShape::ParseSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = Side(text.substr(0, x));
    const std::optional<int> height = Side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return engine::Vec2{static_cast<float>(*width), static_cast<float>(*height)};
}
