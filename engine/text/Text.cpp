/*
 * Keeps a sprite of the rasterised text and draws it aligned in the owner's rect. Draw calls
 * Refresh first, which compares the current inputs with the stored key and rasterises only on a
 * difference. Measuring goes through the same key and fitting code as drawing, so LaidOutSize and
 * LineCount agree with what is shown.
 */
#include "engine/text/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextRasteriser.h"

namespace engine {

namespace {
constexpr int FIT_STEP = 2;
}

// Alpha is forced to 1 so that a fade leaves the key equal; Draw applies the real alpha.
Text::Key Text::CurrentKey() const { return {text, style, color.WithAlpha(1), OwnerTransform().LocalRect().size.x}; }

Vec2 Text::PreferredSize() const { return TextRasteriser::Measure(text, style, OwnerTransform().Size().x); }

TextStyle Text::LaidOutStyle(const Key& key) const {
    TextStyle laidOut = key.style;
    if (bestFit) laidOut.fontSize = FittedSize(key);
    return laidOut;
}

Vec2 Text::LaidOutSize() const {
    const Key key = CurrentKey();
    return TextRasteriser::Measure(key.text, LaidOutStyle(key), key.width);
}

int Text::LineCount() const {
    const Key key = CurrentKey();
    return TextRasteriser::LineCount(key.text, LaidOutStyle(key), key.width);
}

int Text::FittedSize(const Key& key) const {
    const Vec2 room = OwnerTransform().Size();
    TextStyle fitted = key.style;
    // From 15 with a minimum of 12 the sizes tried are 15 and 13, then 12 is returned unmeasured,
    // so text may still overflow at the minimum. A font size already at or below the minimum is
    // returned unchanged.
    while (fitted.fontSize > minFontSize) {
        const Vec2 size = TextRasteriser::Measure(key.text, fitted, key.width);
        if (size.x <= room.x && size.y <= room.y) break;
        fitted.fontSize = std::max(minFontSize, fitted.fontSize - FIT_STEP);
    }
    return fitted.fontSize;
}

void Text::Refresh() {
    Key key = CurrentKey();
    if (_hasKey && key == _key) return;
    // Stored before the fitted size goes into the local copy. CurrentKey yields the requested
    // size, so storing the fitted one would make the comparison fail and rasterise again on later
    // frames.
    _key = key;
    _hasKey = true;
    key.style = LaidOutStyle(key);
    SurfaceHandle pixels = TextRasteriser::Rasterise(key.text, key.style, key.rgb, key.width);
    // Empty text or a missing font leaves no sprite; the key is already stored, so no new attempt
    // is made until it changes.
    _sprite = pixels ? std::make_shared<Sprite>(std::move(pixels)) : nullptr;
    ++_rasterisations;
}

void Text::Draw(Renderer& renderer) {
    Refresh();
    if (!_sprite) return;
    const Rect rect = OwnerTransform().LocalRect();
    const Vec2 size{static_cast<float>(_sprite->Width()), static_cast<float>(_sprite->Height())};
    Vec2 at = rect.min;
    // A block wider than the rect gets a negative offset and overhangs evenly: 240 in 200 starts
    // 20 to the left.
    if (style.horizontal == HorizontalAlign::Center) at.x += (rect.size.x - size.x) * 0.5f;
    if (style.horizontal == HorizontalAlign::Right) at.x += rect.size.x - size.x;
    if (style.vertical == VerticalAlign::Middle) at.y += (rect.size.y - size.y) * 0.5f;
    if (style.vertical == VerticalAlign::Bottom) at.y += rect.size.y - size.y;
    // Whole pixels keep glyphs crisp on an unscaled canvas.
    at = {std::round(at.x), std::round(at.y)};
    renderer.DrawSprite(*_sprite, {{0, 0}, size}, {at, size}, OwnerTransform().WorldMatrix(),
                        Color::White().WithAlpha(color.a));
}

}  // namespace engine
