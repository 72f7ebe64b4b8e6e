/*
 * Builds the object trees of the Sisters' features and links the parts into the components that
 * run them: WinterFreespin for the wheel, SistersLampAnimation for the lamps, SisterWild for the
 * wild. Pictures come from SistersFeatureArt and angles from WheelSpin, so painted sectors and
 * their labels agree. The builders only lay out and link; showing and moving is left to the
 * components.
 */
#include "game/slots/themes/sisters/SistersFeatureScreen.h"

#include <string>

#include "engine/art/Shapes.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UIArt.h"
#include "game/slots/themes/sisters/SisterWild.h"
#include "game/slots/themes/sisters/SistersFeatureArt.h"
#include "game/slots/themes/sisters/SistersLampAnimation.h"
#include "game/slots/themes/sisters/WheelSpin.h"
#include "game/slots/themes/sisters/WinterFreespin.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr float WHEEL = 900;
constexpr Vec2 WHEEL_CENTRE{540, 960};
constexpr float LABEL_RADIUS = 330;
constexpr Vec2 ARROW{120, 420};
const Color PLUM = Color::Rgb(0x4A0E3A);

engine::Text& Caption(GameObject& parent, const std::string& name, engine::Rect rect, const std::string& text, int size,
                      Color color = Color::White()) {
    GameObject& object = SceneKit::Box(parent, name, rect);
    engine::Text& label = SceneKit::Label(object, text, size, color, engine::FontFace::CondensedBold);
    label.style.outlineWidth = 4;
    label.style.outlineColor = PLUM;
    return label;
}
}  // namespace

// The component sits on the root, which stays active, while the parts hang under the
// "FreeSpinWheel" child that is hidden at the end. Hiding the root instead would switch the
// component off with its pictures.
WinterFreespin& SistersFeatureScreen::BuildWheel(GameObject& parent) {
    GameObject& root = SceneKit::Fill(parent, "WinterFreespin");
    WinterFreespin& freespin = root.AddComponent<WinterFreespin>();
    GameObject& wheel = SceneKit::Fill(root, "FreeSpinWheel");
    // Takes the presses meant for the machine behind, beyond the design area
    // too, and draws nothing: a full-screen dimmer would cost the software
    // renderer 3 ms a frame.
    constexpr float FAR = 2000;
    SceneKit::Picture(SceneKit::Box(wheel, "PressGuard", {{-FAR, -FAR}, {1080 + 2 * FAR, 1920 + 2 * FAR}}), nullptr,
                      Color::Clear());
    GameObject& plate = SceneKit::Box(wheel, "WheelTitlePlate", {{80, 240}, {920, 170}});
    UIArt::PanelImage(plate, Color::Rgb(0xAD1457), PLUM);
    Caption(plate, "WheelTitle", {{0, 30}, {920, 110}}, "FREE SPINS WHEEL", 84, UIArt::GOLD);
    const Vec2 corner = WHEEL_CENTRE - Vec2{WHEEL / 2, WHEEL / 2};
    GameObject& disc = SceneKit::Box(wheel, "Wheel", {corner, {WHEEL, WHEEL}});
    SceneKit::Picture(disc, SistersFeatureArt::Wheel(SECTORS, static_cast<int>(WHEEL)));
    for (int i = 0; i < SECTORS; ++i) {
        // The same angle function and count as in the painted wheel put each label on its sector's
        // middle line. `indexes` is filled in sector order, so entry i belongs to sector i; the
        // texts start empty.
        const Vec2 at = WHEEL_CENTRE + engine::Shapes::Direction(WheelSpin::SectorAngle(i, SECTORS)) * LABEL_RADIUS;
        freespin.indexes.emplace_back(
            Caption(wheel, "Sector" + std::to_string(i), {at - Vec2{90, 45}, {180, 90}}, "", 84, Color::White()));
    }
    GameObject& arrow = SceneKit::Box(wheel, "Arrow", {WHEEL_CENTRE - ARROW * 0.5f, ARROW});
    // With the pivot moved to the middle, the position has to be the wheel's centre (540, 960)
    // rather than the box's corner (480, 750). The arrow then turns about its hub.
    arrow.transform.pivot = {0.5f, 0.5f};
    arrow.transform.localPosition = {WHEEL_CENTRE.x, WHEEL_CENTRE.y, 0};
    SceneKit::Picture(arrow, SistersFeatureArt::Arrow(static_cast<int>(ARROW.x), static_cast<int>(ARROW.y)));
    freespin.arrow = arrow;
    // An opaque plate under the button: the machine's own spin button stands
    // behind it and would show through while this one is greyed out.
    UIArt::PanelImage(SceneKit::Box(wheel, "SpinWheelPlate", {{300, 1460}, {480, 200}}), Color::Rgb(0xAD1457), PLUM);
    freespin.spinButton = UIArt::CandyButton(wheel, "SpinWheel", "SPIN", {0.5f, 0}, {420, 150}, UIArt::RED_TOP,
                                             UIArt::RED_BOTTOM, {0, 1560});
    freespin.wheel = wheel;
    wheel.SetActive(false);
    return freespin;
}

SistersLampAnimation& SistersFeatureScreen::BuildLamps(GameObject& parent, float top, float size, float spacing) {
    GameObject& row = SceneKit::Box(parent, "SistersLamps", {{0, top}, {1080, size}});
    SistersLampAnimation& lamps = row.AddComponent<SistersLampAnimation>();
    // The 2 is the middle index of five lamps, so another lamp count needs another middle. With a
    // spacing of 145 and a size of 92, lamp 0 starts at 540 - 290 - 46 = 204.
    const auto left = [spacing](int i, float width) { return 540 + (static_cast<float>(i) - 2) * spacing - width / 2; };
    for (int i = 0; i < LAMPS; ++i) {
        SceneKit::Picture(SceneKit::Box(row, "Lamp" + std::to_string(i), {{left(i, size), 0}, {size, size}}),
                          SistersFeatureArt::Lamp(static_cast<int>(size)));
    }
    // The lights, over the lamps and spilling beyond them, fly on their own.
    const float glow = size * 1.5f;
    // A second loop puts the lights after all the lamps, so a flying light passes over its
    // neighbours. A light is 1.5 sizes wide, hence the quarter-size lift that keeps it concentric
    // with its lamp.
    for (int i = 0; i < LAMPS; ++i) {
        GameObject& light =
            SceneKit::Box(row, "LampLight" + std::to_string(i), {{left(i, glow), -size / 4}, {glow, glow}});
        SceneKit::Picture(light, SistersFeatureArt::LampLight(static_cast<int>(glow)));
        light.SetActive(false);
        lamps.winterLineLight.emplace_back(light);
    }
    // An empty marker whose position alone is read. It shares the lights' parent and size, so its
    // local position can serve directly as their target, 60 above their row.
    GameObject& end = SceneKit::Box(row, "FiveEnd", {{540 - glow / 2, -size / 4 - 60}, {glow, glow}});
    lamps._fiveEndPosition = end;
    return lamps;
}

// Can be called again on the same icon: existing components are reused and only the sprites
// change. Show comes last because it needs the image and both sprites, and because Start won't run
// again for an icon dressed anew.
void SistersFeatureScreen::DressWild(GameObject& icon, int pixels) {
    auto* image = icon.GetComponent<engine::Image>();
    if (!image) image = &icon.AddComponent<engine::Image>();
    SisterWild* wild = icon.GetComponent<SisterWild>();
    if (!wild) wild = &icon.AddComponent<SisterWild>();
    wild->summer = SistersFeatureArt::SeasonWild(true, pixels);
    wild->winter = SistersFeatureArt::SeasonWild(false, pixels);
    wild->image = *image;
    wild->Show();
}
