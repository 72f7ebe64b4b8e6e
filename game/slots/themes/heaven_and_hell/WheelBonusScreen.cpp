/*
 * Builds the wheel game's object tree and hands the parts that move, switch or change to
 * SlotsHeavenAndHellBonusGame through its public references. The helpers make one part per side,
 * and parts of a kind share place and size, so hiding one and showing another swaps them on the
 * spot. The neutral wheel and pendulum start visible, while their angel and demon counterparts,
 * the banners and the arrows start hidden. Prize labels and the total start empty, to be filled
 * once the server's spins are known.
 */
#include "game/slots/themes/heaven_and_hell/WheelBonusScreen.h"

#include <string>

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/ResampledImage.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UIArt.h"
#include "game/slots/bonus/BonusScreenKit.h"
#include "game/slots/themes/heaven_and_hell/HeavenAndHellBonusArt.h"
#include "game/slots/themes/heaven_and_hell/SlotsHeavenAndHellBonusGame.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Art = HeavenAndHellBonusArt;
using Side = HeavenAndHellBonusArt::Side;

constexpr Vec2 WHEEL_CENTRE = Art::WHEEL_CENTRE;
constexpr float WHEEL_SIZE = Art::WHEEL_PIXELS;
// A slice is as tall as the wheel's radius, so with its point on the hub its arc meets the rim.
constexpr Vec2 SLICE_SIZE{static_cast<float>(HeavenAndHellBonusArt::SLICE_WIDTH), WHEEL_SIZE / 2};
constexpr Vec2 PENDULUM_PIVOT{540, 1330};
constexpr Vec2 PENDULUM_SIZE{190, 400};

// Sector i stands 30 x i degrees anticlockwise from the top, so that turning
// the wheel 30 x i degrees brings it under the pointer.
GameObject& Wheel(GameObject& root, const std::string& name, Side side) {
    GameObject& wheel = BonusScreenKit::Centred(root, name, WHEEL_CENTRE, {WHEEL_SIZE, WHEEL_SIZE});
    // The disc is a component of the wheel itself, not a child, because the wheel's children are
    // taken to be its sectors by index; an extra child here would break that count.
    auto& disc = wheel.AddComponent<engine::ResampledImage>();
    disc.sprite = Art::Wheel(side);
    disc.raycastTarget = false;
    for (int i = 0; i < Art::SECTORS; ++i) {
        GameObject& sector = wheel.CreateChild("Sector" + std::to_string(i));
        // The pivot is the middle of the bottom edge, the slice's point, so the rotation below
        // swings the slice round the hub instead of its own middle.
        sector.transform.pivot = {0.5f, 1};
        sector.transform.SetSize(SLICE_SIZE);
        // Negative rotation goes anticlockwise: sector 3 stands at -90, and turning the wheel by
        // 90 brings it back upright. This step has to agree with WheelSpins::DEGREES_PER_SECTOR,
        // or spins would stop at the wrong sector.
        sector.transform.localRotation = -30.0f * static_cast<float>(i);
        GameObject& label = SceneKit::Box(sector, "Cost", {{(SLICE_SIZE.x - 90) / 2, 46}, {90, 300}});
        engine::Text& cost = SceneKit::Label(label, "", 40, Color::White(), engine::FontFace::CondensedBold);
        cost.raycastTarget = false;
        cost.style.vertical = engine::VerticalAlign::Top;
        // Prizes arrive with one digit per line from WheelSpins::Vertical, so the lines are drawn
        // closer together to keep a long number inside the 300 high box.
        cost.style.lineSpacing = 0.82f;
        cost.style.outlineWidth = 4;
        cost.style.outlineColor = side == Side::DEMON ? Color::Rgb(0x2B0000) : Color::Rgb(0x0D2A4A);
        cost.color = side == Side::DEMON ? Color::Rgb(0xFFE082) : Color::White();
        GameObject& mark = SceneKit::Box(sector, "Mark", {{(SLICE_SIZE.x - 64) / 2, 238}, {64, 64}});
        SceneKit::Picture(mark, Art::Mark(side)).raycastTarget = false;
        // A mark belongs to particular spins, so it stays hidden until the current spin's data
        // calls for it.
        mark.SetActive(false);
    }
    wheel.SetActive(side == Side::NEUTRAL);
    return wheel;
}

GameObject& Pendulum(GameObject& root, const std::string& name, Side side) {
    GameObject& pendulum = BonusScreenKit::Centred(root, name, PENDULUM_PIVOT, PENDULUM_SIZE);
    // Pivots 5% down from the top edge, 20 of the 400 units, so that turning the pendulum swings
    // its lower end.
    pendulum.transform.pivot = {0.5f, 0.05f};
    SceneKit::Picture(pendulum, Art::Pendulum(side)).raycastTarget = false;
    pendulum.SetActive(side == Side::NEUTRAL);
    return pendulum;
}

GameObject& Banner(GameObject& root, const std::string& name, Side side, const std::string& title, Color color) {
    GameObject& banner = SceneKit::Box(root, name, {{40, 70}, {1000, 200}});
    SceneKit::Picture(banner, Art::Banner(side));
    BonusScreenKit::Caption(banner, "Title", {{180, 30}, {640, 140}}, title, 110, color);
    banner.SetActive(false);
    return banner;
}

GameObject& Arrow(GameObject& root, const std::string& name, Side side) {
    // Y grows downwards, so subtracting lifts the arrow: its middle is 10 above the rim and, being
    // 146 tall, it reaches 63 inside the wheel.
    GameObject& arrow = BonusScreenKit::Centred(root, name, WHEEL_CENTRE - Vec2{0, WHEEL_SIZE / 2 + 10}, {120, 146});
    SceneKit::Picture(arrow, Art::Arrow(side));
    arrow.SetActive(false);
    return arrow;
}

engine::ParticleEmitter& Sparks(GameObject& root, const std::string& name, Color from, Color to) {
    GameObject& object = BonusScreenKit::Centred(root, name, WHEEL_CENTRE, {10, 10});
    auto& emitter = object.AddComponent<engine::ParticleEmitter>(5u);
    emitter.texture = Art::Spark();
    // The factor applies to the wheel's full width, so the sparks' radius is 80% of the wheel's
    // own radius.
    emitter.radius = WHEEL_SIZE * 0.4f;
    emitter.speedMin = 100;
    emitter.speedMax = 420;
    // Positive y is down, so the sparks fall as they shrink from 46 to 8; callers pass an end
    // colour with zero alpha to fade them out as well.
    emitter.gravity = {0, 200};
    emitter.startSize = 46;
    emitter.endSize = 8;
    emitter.startColor = from;
    emitter.endColor = to;
    emitter.maxParticles = 160;
    return emitter;
}

void Top(GameObject& root, SlotsHeavenAndHellBonusGame& game) {
    // The game gets no reference to this title. The banners take its place by covering it: they
    // span 70 to 270 from the top, the title 100 to 240.
    BonusScreenKit::Caption(root, "WheelTitle", {{40, 100}, {1000, 140}}, "HEAVEN OR HELL?", 100, UIArt::GOLD);
    game.blueTopBack = Banner(root, "HeavenBanner", Side::ANGEL, "HEAVEN", UIArt::GOLD);
    game.redTopBack = Banner(root, "HellBanner", Side::DEMON, "HELL", Color::Rgb(0xFFAB40));
    GameObject& total = SceneKit::Box(root, "TotalPanel", {{270, 290}, {540, 150}});
    UIArt::PanelImage(total, Color::Rgb(0x5A0000), Color::Rgb(0x1A0000));
    BonusScreenKit::Caption(total, "TotalCaption", {{0, 8}, {540, 44}}, "TOTAL WIN", 38, UIArt::LILAC);
    game.totalValueText = BonusScreenKit::Caption(total, "WheelTotal", {{0, 50}, {540, 92}}, "", 84, UIArt::GOLD);
    game.topTextContainer = total;
}

// The push buttons belong to the neutral pendulum and go with it.
void Controls(GameObject& root, SlotsHeavenAndHellBonusGame& game) {
    // This full-size holder is what the game knows as defaultPendulum, so switching it off removes
    // the pendulum, both push buttons and the hint together.
    GameObject& neutral = SceneKit::Fill(root, "NeutralPendulum");
    Pendulum(neutral, "Pendulum", Side::NEUTRAL);
    game.defaultPendulum = neutral;
    // The two push buttons mirror each other about the middle of the 1080 wide design, 540: their
    // x positions 200 and 880 are both 340 away from it.
    game.leftDefaultPendulumButton = UIArt::CandyButton(neutral, "PushLeft", "PUSH LEFT", {0, 0}, {330, 130},
                                                        Color::Rgb(0x64B5F6), Color::Rgb(0x0D47A1), {200, 1560});
    game.rightDefaultPendulumButton = UIArt::CandyButton(neutral, "PushRight", "PUSH RIGHT", {0, 0}, {330, 130},
                                                         UIArt::RED_TOP, UIArt::RED_BOTTOM, {880, 1560});
    // Hangs on the root and not on the neutral holder, since it is still needed for spinning after
    // the pendulum has been pushed and the holder is gone.
    game.spinButton =
        UIArt::CandyButton(root, "SpinWheel", "SPIN", {0, 0}, {190, 190}, UIArt::GOLD, UIArt::GOLD_DARK, WHEEL_CENTRE);
    BonusScreenKit::Caption(neutral, "PushHint", {{60, 1790}, {960, 80}}, "PUSH THE PENDULUM, THEN SPIN!", 48,
                            Color::Rgb(0xFFF3E0));
}

// On a canvas taller or wider than the design area the sky goes on above,
// the embers below and the whole picture again at each side, so nothing of
// the machine shows round the game: plain colours and plain copies.
void Beyond(GameObject& screen) {
    constexpr float FAR = 1200;
    // The strips run from -1200 to 2280 across, 120 further than the side copies below reach, so
    // the corners are filled too. With no sprite the picture is a plain colour.
    SceneKit::Picture(SceneKit::Box(screen, "SkyAbove", {{-FAR, -FAR}, {1080 + 2 * FAR, FAR}}), nullptr,
                      Color::Rgb(0x64B5F6));
    SceneKit::Picture(SceneKit::Box(screen, "EmbersBelow", {{-FAR, 1920}, {1080 + 2 * FAR, FAR}}), nullptr,
                      Color::Rgb(0x1A0000));
    SceneKit::Picture(SceneKit::Box(screen, "LeftOfScreen", {{-1080, 0}, {1080, 1920}}), Art::Backdrop());
    SceneKit::Picture(SceneKit::Box(screen, "RightOfScreen", {{1080, 0}, {1080, 1920}}), Art::Backdrop());
}

}  // namespace

SlotsHeavenAndHellBonusGame& WheelBonusScreen::Build(GameObject& design) {
    GameObject& object = SceneKit::Fill(design, "WheelBonusGame");
    // Hidden before the component is added and left so, which means that every reference below is
    // set while the object is still inactive.
    object.SetActive(false);
    SlotsHeavenAndHellBonusGame& game = object.AddComponent<SlotsHeavenAndHellBonusGame>();
    GameObject& screen = SceneKit::Fill(object, "Screen");
    SceneKit::Picture(screen, Art::Backdrop());
    Beyond(screen);
    Top(screen, game);
    game.angelPendulum = Pendulum(screen, "AngelPendulum", Side::ANGEL);
    game.demonPendulum = Pendulum(screen, "DemonPendulum", Side::DEMON);
    game.defaultReel = Wheel(screen, "NeutralWheel", Side::NEUTRAL);
    game.angelReel = Wheel(screen, "AngelWheel", Side::ANGEL);
    game.demonReel = Wheel(screen, "DemonWheel", Side::DEMON);
    game.angelArrow = Arrow(screen, "AngelArrow", Side::ANGEL);
    game.demonArrow = Arrow(screen, "DemonArrow", Side::DEMON);
    game.flipParticles = Sparks(screen, "FlipSparks", Color::White(), UIArt::GOLD.WithAlpha(0));
    game.prizeChangeParticles = Sparks(screen, "PrizeSparks", UIArt::GOLD, Color::Rgb(0xFF6D00).WithAlpha(0));
    Controls(screen, game);
    // The component sits on the outer object and uiBonusGame is the inner screen, so the visuals
    // can be switched without switching off the object that carries the game.
    game.uiBonusGame = screen;
    return game;
}
