#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

// The casino look of the UI shell's screens, drawn by the art kit once and
// cached: glossy rounded panels with a golden rim, candy buttons, gem and
// coin icons, and the helpers that place them in a template.
class UIArt {
public:
    static constexpr engine::Color GOLD = engine::Color::Rgb(0xFFD54A);
    static constexpr engine::Color GOLD_DARK = engine::Color::Rgb(0xB8860B);
    static constexpr engine::Color NIGHT_TOP = engine::Color::Rgb(0x3A0D5C);
    static constexpr engine::Color NIGHT_BOTTOM = engine::Color::Rgb(0x12042A);
    static constexpr engine::Color BERRY_TOP = engine::Color::Rgb(0x8E2DE2);
    static constexpr engine::Color BERRY_BOTTOM = engine::Color::Rgb(0x4A00A0);
    static constexpr engine::Color GREEN_TOP = engine::Color::Rgb(0x5EE05A);
    static constexpr engine::Color GREEN_BOTTOM = engine::Color::Rgb(0x1C8C2E);
    static constexpr engine::Color RED_TOP = engine::Color::Rgb(0xFF6A5A);
    static constexpr engine::Color RED_BOTTOM = engine::Color::Rgb(0xB3192B);
    static constexpr engine::Color LILAC = engine::Color::Rgb(0xC9B6E4);
    static constexpr engine::Color MINT = engine::Color::Rgb(0x7CFFB2);
    // Anchors of a parent's rect.
    static constexpr engine::Vec2 TOP_MIDDLE{0.5f, 0};
    static constexpr engine::Vec2 MIDDLE{0.5f, 0.5f};
    static constexpr engine::Vec2 LEFT_MIDDLE{0, 0.5f};

    // A rounded panel with a vertical gradient and a golden rim, nine-sliced.
    // Given a backdrop, its corners are filled with that flat colour: on that
    // colour it looks the same and, opaque, draws much faster.
    static std::shared_ptr<engine::Sprite> Panel(engine::Color top, engine::Color bottom, bool rim = true,
                                                 engine::Color backdrop = engine::Color::Clear());
    static std::shared_ptr<engine::Sprite> Gem();
    static std::shared_ptr<engine::Sprite> Coin();

    // A child laid out at a point of its parent (anchor 0..1), of that size.
    static engine::GameObject& Place(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                     engine::Vec2 size, engine::Vec2 offset = {});
    // A child spanning the part of its parent between two anchor points (0..1).
    static engine::GameObject& Region(engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                                      engine::Vec2 anchorMax);
    // A child filling its parent with the given insets.
    static engine::GameObject& Fill(engine::GameObject& parent, const std::string& name, float inset = 0);
    static engine::Image& PanelImage(engine::GameObject& object, engine::Color top, engine::Color bottom,
                                     bool rim = true, engine::Color backdrop = engine::Color::Clear());
    static engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& value,
                               int fontSize, engine::Color color = engine::Color::White());
    // A pressable candy button named after its operation, with its caption.
    static engine::Button& CandyButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                                       engine::Vec2 anchor, engine::Vec2 size, engine::Color top, engine::Color bottom,
                                       engine::Vec2 offset = {});
    static engine::GameObject& Icon(engine::GameObject& parent, const std::string& name,
                                    std::shared_ptr<engine::Sprite> sprite, engine::Vec2 anchor, engine::Vec2 size,
                                    engine::Vec2 offset = {});
    // An icon that keeps its aspect inside a region of its parent.
    static engine::GameObject& RegionIcon(engine::GameObject& parent, const std::string& name,
                                          std::shared_ptr<engine::Sprite> sprite, engine::Vec2 anchorMin,
                                          engine::Vec2 anchorMax);
    // A level bar on `track` (a placed object): the start screen's track with a
    // green fill, not pressable.
    static engine::Slider& LevelBar(engine::GameObject& track);
    // A red line across a text: the price or amount it used to be.
    static void Strike(engine::Text& text, float width);
    // Keeps a label on its one line (a number, a title, a caption): a longer
    // text takes a smaller font instead of breaking at its spaces.
    static engine::Text& OneLine(engine::Text& text);
};
