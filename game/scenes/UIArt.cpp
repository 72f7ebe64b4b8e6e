/*
 * Provides the shared look of the windows: cached panel, gem and coin pictures, and helpers that
 * place objects and dress them as labels, buttons, icons and bars. Place, Region and Fill create
 * the child and decide how it follows its parent's size; the other helpers build on them and add
 * the components. Most return the new component or object so that the caller can adjust it
 * further. Labels and icons let presses through, which leaves a press to the button or panel they
 * lie on.
 */
#include "game/scenes/UIArt.h"

#include <cstdio>

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "engine/render/Image.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StartArt.h"

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Shapes;
using engine::Vec2;

namespace {

constexpr int PANEL_SIZE = 96;
constexpr float PANEL_RADIUS = 28;
// Has to cover the rounded corner of 28 so that slicing never stretches it. Two borders of 36
// leave 96 - 72 = 24 pixels in the middle to stretch.
constexpr int PANEL_BORDER = 36;

// Writes red, green and blue to three decimals for a cache key, so 0.5 becomes "0.500". Alpha is
// not part of it, so colours that differ only in alpha give the same text.
std::string ColorKey(Color color) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f", color.r, color.g, color.b);
    return text;
}

}  // namespace

// An alpha of zero in `backdrop` means none, and the corners outside the rounded shape stay clear.
// Any other alpha fills the canvas with that colour, made opaque, before the panel is painted. The
// key records the rim and the backdrop as well as the colours, because each changes the picture.
std::shared_ptr<engine::Sprite> UIArt::Panel(Color top, Color bottom, bool rim, Color backdrop) {
    const std::string key = "ui/panel/" + ColorKey(top) + "/" + ColorKey(bottom) + (rim ? "/rim" : "") +
        (backdrop.a > 0 ? "/on/" + ColorKey(backdrop) : "");
    return engine::ArtCache::Get(key, [top, bottom, rim, backdrop] {
        Canvas canvas(PANEL_SIZE, PANEL_SIZE);
        if (backdrop.a > 0) canvas.Clear(backdrop.WithAlpha(1));
        const Rect outer{{0, 0}, canvas.Size()};
        const Rect inner{{6, 6}, canvas.Size() - Vec2{12, 12}};
        if (rim) {
            canvas.Fill(Shapes::RoundedRect(outer, PANEL_RADIUS),
                        Paint::Linear({0, 0}, {0, PANEL_SIZE}, GOLD, GOLD_DARK));
        }
        // With a rim the body shrinks by 6 on each side and its radius drops from 28 to 22, so
        // both curves share a centre and the rim keeps an even width. Without one, the body takes
        // the full canvas.
        const Rect body = rim ? inner : outer;
        canvas.Fill(Shapes::RoundedRect(body, PANEL_RADIUS - (rim ? 6 : 0)),
                    Paint::Linear({0, body.min.y}, {0, body.Max().y}, top, bottom));
        // A soft gloss across the upper half.
        const Rect gloss{{body.min.x + 6, body.min.y + 4}, {body.size.x - 12, body.size.y * 0.4f}};
        canvas.Fill(Shapes::RoundedRect(gloss, PANEL_RADIUS - 10),
                    Paint::Linear({0, gloss.min.y}, {0, gloss.Max().y}, Color::White().WithAlpha(0.35f),
                                  Color::White().WithAlpha(0.0f)));
        return canvas.ToSprite({PANEL_BORDER, PANEL_BORDER, PANEL_BORDER, PANEL_BORDER});
    });
}

std::shared_ptr<engine::Sprite> UIArt::Gem() {
    return engine::ArtCache::Get("ui/gem", [] {
        Canvas canvas(128, 128);
        const Vec2 c = canvas.Centre();
        canvas.Fill(Shapes::RegularPolygon(c, 60, 6, 30),
                    Paint::Linear({0, 4}, {0, 124}, Color::Rgb(0x9BF6FF), Color::Rgb(0x0077D9)));
        // A smaller, lighter hexagon moved up by 6 reads as the cut face on top of the stone.
        canvas.Fill(Shapes::RegularPolygon(c + Vec2{0, -6}, 34, 6, 30),
                    Paint::Linear({0, 30}, {0, 90}, Color::Rgb(0xE0FCFF), Color::Rgb(0x33B5FF)));
        canvas.Fill(Shapes::Star(c + Vec2{-22, -28}, 14, 4, 4), Paint::Solid(Color::White()));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> UIArt::Coin() {
    return engine::ArtCache::Get("ui/coin", [] {
        Canvas canvas(128, 128);
        const Vec2 c = canvas.Centre();
        canvas.Fill(Shapes::Circle(c, 60), Paint::Linear({0, 4}, {0, 124}, Color::Rgb(0xFFF176), GOLD_DARK));
        // The inner disc runs from dark to light, opposite to the outer one, which makes the
        // coin's face look sunken behind a raised edge.
        canvas.Fill(Shapes::Circle(c, 46), Paint::Linear({0, 18}, {0, 110}, GOLD_DARK, Color::Rgb(0xFFE082)));
        canvas.Fill(Shapes::Star(c, 30, 13, 5, -90), Paint::Solid(Color::Rgb(0xFFF8E1)));
        return canvas.ToSprite();
    });
}

// Both anchors are the same point, so the child keeps its size when the parent changes and only
// moves with that point.
engine::GameObject& UIArt::Place(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 size,
                                 Vec2 offset) {
    engine::GameObject& child = parent.CreateChild(name);
    child.transform.SetAnchors(anchor);
    child.transform.SetSize(size);
    child.transform.localPosition = {offset.x, offset.y, 0};
    return child;
}

// The child takes a share of the parent's rect and grows with it: {0, 0} to {0.5, 1} is the left
// half. A sizeDelta of zero makes it fit that share exactly.
engine::GameObject& UIArt::Region(engine::GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax) {
    engine::GameObject& child = parent.CreateChild(name);
    child.transform.anchorMin = anchorMin;
    child.transform.anchorMax = anchorMax;
    child.transform.sizeDelta = {0, 0};
    return child;
}

engine::GameObject& UIArt::Fill(engine::GameObject& parent, const std::string& name, float inset) {
    engine::GameObject& child = parent.CreateChild(name);
    child.transform.Stretch(inset, inset, inset, inset);
    return child;
}

engine::Image& UIArt::PanelImage(engine::GameObject& object, Color top, Color bottom, bool rim, Color backdrop) {
    auto& image = object.AddComponent<engine::Image>(Panel(top, bottom, rim, backdrop));
    // The picture is only 96 pixels wide, so it has to be drawn sliced; a plain stretch would
    // distort its corners on larger objects.
    image.type = engine::Image::Type::Sliced;
    return image;
}

// The text goes into a new child that fills `parent`, so the parent's own size bounds it and
// `name` is the child's name.
engine::Text& UIArt::Label(engine::GameObject& parent, const std::string& name, const std::string& value, int fontSize,
                           Color color) {
    engine::GameObject& object = Fill(parent, name);
    auto& text = object.AddComponent<engine::Text>(value, fontSize);
    // A longer text than the layout was drawn for (a balance in the billions,
    // a level in the hundreds) takes a smaller font rather than spilling out.
    text.bestFit = true;
    text.color = color;
    // Otherwise the caption would catch presses meant for the button under it.
    text.raycastTarget = false;
    text.style.face = engine::FontFace::SansBold;
    text.style.outlineWidth = fontSize >= 40 ? 3 : 2;
    text.style.outlineColor = Color::Rgb(0x2A0A3D);
    return text;
}

engine::Button& UIArt::CandyButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                                   Vec2 anchor, Vec2 size, Color top, Color bottom, Vec2 offset) {
    engine::GameObject& object = Place(parent, name, anchor, size, offset);
    PanelImage(object, top, bottom);
    auto& button = object.AddComponent<engine::Button>();
    button.pressedScale = 0.95f;
    button.highlightedScale = 1.03f;
    // The caption's size follows the button's height: 120 gives 120 * 0.42 = 50.4, cut to 50. A
    // long caption shrinks on one line instead of wrapping.
    OneLine(Label(object, "Caption", caption, static_cast<int>(size.y * 0.42f)));
    return button;
}

engine::GameObject& UIArt::Icon(engine::GameObject& parent, const std::string& name,
                                std::shared_ptr<engine::Sprite> sprite, Vec2 anchor, Vec2 size, Vec2 offset) {
    engine::GameObject& object = Place(parent, name, anchor, size, offset);
    auto& image = object.AddComponent<engine::Image>(std::move(sprite));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return object;
}

// Sized by a share of the parent instead of by fixed pixels; preserveAspect keeps the picture's
// proportions whatever shape that share has.
engine::GameObject& UIArt::RegionIcon(engine::GameObject& parent, const std::string& name,
                                      std::shared_ptr<engine::Sprite> sprite, Vec2 anchorMin, Vec2 anchorMax) {
    engine::GameObject& object = Region(parent, name, anchorMin, anchorMax);
    auto& image = object.AddComponent<engine::Image>(std::move(sprite));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return object;
}

// Uses a slider purely as a display: it cannot be dragged, and the caller moves the fill through
// the returned slider. The fill is inset by 5 so that the track's edge stays visible.
engine::Slider& UIArt::LevelBar(engine::GameObject& track) {
    SceneKit::Picture(track, StartArt::BarTrack());
    engine::Slider& slider = track.AddComponent<engine::Slider>();
    slider.interactable = false;
    engine::GameObject& fill = Region(track, "Fill", {0, 0}, {1, 1});
    fill.transform.Stretch(5, 5, 5, 5);
    SceneKit::Picture(fill, StartArt::BarFill(MINT, GREEN_BOTTOM));
    slider.fillRect = fill;
    return slider;
}

// With wrapping off, best fit can only make the font smaller, never break the line. Returning the
// same text allows the call to wrap around Label.
engine::Text& UIArt::OneLine(engine::Text& text) {
    text.bestFit = true;
    text.style.wrap = false;
    return text;
}

// Lays a bar 6 thick across the middle of the text's object, tilted by 8 degrees. The caller gives
// the width, as the bar does not measure the text.
void UIArt::Strike(engine::Text& text, float width) {
    engine::GameObject& line = Place(text.Owner(), "Strike", {0.5f, 0.5f}, {width, 6});
    line.transform.localRotation = -8;
    auto& image = line.AddComponent<engine::Image>();
    image.color = Color::Rgb(0xFF5252);
    image.raycastTarget = false;
}
