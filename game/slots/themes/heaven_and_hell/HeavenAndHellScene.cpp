/*
 * Puts the machine's scene together on the shared scene kit. Values gathers what sets this machine
 * apart, and both RegisterTemplates and Build read it, so the icon templates and the scene agree
 * on name, cell size and colours. Build first adds the controller, then hangs the reels, the wild
 * effects and the wheel game on it. The drawing helpers are handed over as functions, to be called
 * when a backdrop, an icon or an effect is wanted.
 */
#include "game/slots/themes/heaven_and_hell/HeavenAndHellScene.h"

#include <string>

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "game/art/SymbolArt.h"
#include "game/scenes/MachineSceneKit.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UIArt.h"
#include "game/slots/core/FreespinPopup.h"
#include "game/slots/core/IconIds.h"
#include "game/slots/themes/heaven_and_hell/HeavenAndHellBonusArt.h"
#include "game/slots/themes/heaven_and_hell/ReelControllerHAH.h"
#include "game/slots/themes/heaven_and_hell/SlotsHeavenAndHell.h"
#include "game/slots/themes/heaven_and_hell/SlotsHeavenAndHellBonusGame.h"
#include "game/slots/themes/heaven_and_hell/TallCharacters.h"
#include "game/slots/themes/heaven_and_hell/WheelBonusScreen.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Theme THEME = ThemeOf(SlotsType::HEAVENHELL);
// Sizes the machine's cells and the tall pictures alike; the two must agree for a tall picture to
// line up with the rows it covers.
constexpr float CELL = 190;
// Goes to the machine and to SymbolArt::TallPicture, so a tall picture's ground matches the reel
// behind it.
const Color REEL_BACK = Color::Rgb(0x1A0A24);

// Heaven's sky with its clouds above, hell's embers below, at the canvas's
// own size and opaque: drawn by a plain copy.
std::shared_ptr<engine::Sprite> Backdrop() {
    // The wheel game has its own sky under "heavenhell/bonus/backdrop"; the two keys must stay
    // different.
    return engine::ArtCache::Get("heavenhell/backdrop", [] {
        using engine::Paint;
        using engine::Shapes;
        engine::Canvas canvas(1080, 1920);
        canvas.Fill(Shapes::RoundedRect({{0, 0}, {1080, 960}}, 0),
                    Paint::Linear({0, 0}, {0, 960}, Color::Rgb(0x5EB4F2), Color::Rgb(0xE8D9FF)));
        canvas.Fill(Shapes::RoundedRect({{0, 960}, {1080, 960}}, 0),
                    Paint::Linear({0, 960}, {0, 1920}, Color::Rgb(0xB3261E), Color::Rgb(0x2A0505)));
        canvas.Fill(
            Shapes::Circle({540, 120}, 360),
            Paint::Radial({540, 120}, 360, Color::Rgb(0xFFF8D6).WithAlpha(0.8f), Color::Rgb(0xFFF8D6).WithAlpha(0)));
        // Remainders spread the clouds in a fixed pattern. Cloud 5 stands at x 60 + 1165 % 1000 =
        // 225 and y 60 + 785 % 300 = 245, with its middle puff 22 higher than the outer two.
        for (int i = 0; i < 9; ++i) {
            const Vec2 at{static_cast<float>(60 + (i * 233) % 1000), static_cast<float>(60 + (i * 157) % 300)};
            for (int puff = 0; puff < 3; ++puff) {
                canvas.Fill(
                    Shapes::Circle({at.x + 46 * static_cast<float>(puff), at.y + (puff == 1 ? -22.0f : 0.0f)}, 44),
                    Paint::Solid(Color::White().WithAlpha(0.55f)));
            }
        }
        // Three-pointed stars serve as flames. Flame 1 has x 61 and height 237, so its centre is
        // at y 1841. With 18 flames x ends at 1037 and does not wrap; a nineteenth would start
        // again at 18.
        for (int i = 0; i < 18; ++i) {
            const float x = static_cast<float>((i * 61) % 1080);
            const float height = static_cast<float>(140 + (i * 97) % 220);
            canvas.Fill(Shapes::Star({x, 1920 - height / 3}, height / 2, height / 6, 3),
                        Paint::Linear({x, 1920 - height}, {x, 1920}, Color::Rgb(0xFFD54A).WithAlpha(0.7f),
                                      Color::Rgb(0xFF3D00).WithAlpha(0.2f)));
        }
        return canvas.ToSprite();
    });
}

// Cards 1 and 2 carry their tall picture as the first child, three rows
// high from the icon's top, shown only over a run (by its fill).
void DressTallCharacter(GameObject& icon, int id) {
    // The tall picture must stay the first child: the machine's DrawTallCharacters takes Child(0)
    // without looking at its name.
    GameObject* picture = icon.ChildCount() > 0 ? &icon.Child(0) : nullptr;
    const bool character = id == 1 || id == 2;
    // An icon that was a character before keeps its picture, hidden, for the next time it becomes
    // one.
    if (!character) {
        if (picture) picture->SetActive(false);
        return;
    }
    // Built the first time an icon becomes a character; later calls change just the sprite, so an
    // icon never gathers a second picture.
    if (!picture) {
        picture = &SceneKit::Box(icon, "Tall", {{0, 0}, {100, 100 * TallCharacters::LONGEST_RUN}});
        engine::Image& image = picture->AddComponent<engine::Image>();
        // Filled from the top, so fillAmount decides how many rows of the picture show, counted
        // down from the icon that carries it.
        image.type = engine::Image::Type::Filled;
        image.fillMethod = engine::Image::FillMethod::Vertical;
        image.fillOrigin = engine::Image::FillOrigin::Top;
    }
    picture->GetComponent<engine::Image>()->sprite =
        SymbolArt::TallPicture(THEME, id, static_cast<int>(CELL), TallCharacters::LONGEST_RUN, REEL_BACK);
    // Left hidden here: an icon does not know whether it heads a run. DrawTallCharacters sets the
    // fill and shows it.
    picture->SetActive(false);
}

MachineValues Values() {
    MachineValues values;
    values.name = HeavenAndHellScene::NAME;
    values.title = "Heaven & Hell";
    values.theme = THEME;
    values.cell = CELL;
    values.reelBack = REEL_BACK;
    values.panelTop = Color::Rgb(0x6A1B9A);
    values.panelBottom = Color::Rgb(0x2A0A3A);
    values.outline = Color::Rgb(0x1A0524);
    // The function itself is passed, not its result, so filling in the values paints nothing.
    values.backdrop = &Backdrop;
    // Reads rowsPerReel as MachineValues sets it by default; a change to the rows must come before
    // this line or the stop order will have the wrong length.
    values.stopOrder = StopSequence::OutsideIn(values.rowsPerReel.size());
    values.dressMore = &DressTallCharacter;
    // Puts this machine's own controller on the reels, which works out the stop order again at
    // each stop.
    values.addReelController = [](GameObject& area) -> ReelController& {
        return area.AddComponent<ReelControllerHAH>();
    };
    values.payPages = {{1, 2, 3, 4, 5}, {6, 7, 8, 9}};
    values.notes = {
        {IconIds::FREE_SPIN, "3 or more anywhere award free spins"},
        {IconIds::BONUS, "3 or more anywhere open the wheel of heaven or hell"},
        {IconIds::WILD,
         "Wild: stands for every picture on reels 2 to 4. In free spins a wild on the centre reel spreads wilds over "
         "the reels"}};
    return values;
}

// What the trail and the burst share. Both callers pass an end colour with alpha 0, so the sparks
// fade out rather than vanish.
engine::ParticleEmitter& Emitter(GameObject& parent, const std::string& name, Color from, Color to) {
    GameObject& object = SceneKit::Box(parent, name, {{0, 0}, {10, 10}});
    auto& emitter = object.AddComponent<engine::ParticleEmitter>(11u);
    emitter.startColor = from;
    emitter.endColor = to;
    emitter.maxParticles = 120;
    return emitter;
}

// A comet of golden sparks from the centre wild to the icon it turns.
engine::ParticleEmitter& Trail(GameObject& parent) {
    engine::ParticleEmitter& trail =
        Emitter(parent, "WildTrail", Color::Rgb(0xFFB300), Color::Rgb(0xFF3D00).WithAlpha(0));
    trail.texture = HeavenAndHellBonusArt::Spark();
    // No duration is set here: the trail sparks until ChangeOneWild stops it at the end of its
    // flight.
    trail.rate = 80;
    trail.lifetimeMin = 0.3f;
    trail.lifetimeMax = 0.6f;
    trail.speedMin = 20;
    trail.speedMax = 90;
    trail.radius = 10;
    trail.gravity = {0, 0};
    trail.startSize = 56;
    trail.endSize = 10;
    return trail;
}

// Holy fire round the icon as it turns wild.
engine::ParticleEmitter& Burst(GameObject& parent) {
    engine::ParticleEmitter& burst =
        Emitter(parent, "WildBurst", Color::Rgb(0xFFD54A), Color::Rgb(0xD50000).WithAlpha(0));
    burst.texture = HeavenAndHellBonusArt::Spark();
    burst.rate = 90;
    // New sparks end after 0.8 seconds and the last may live 0.9 more, so a burst needs up to 1.7
    // seconds. ChangeOneWild destroys it CHANGE_SECONDS plus BURST_SECONDS after it starts, and a
    // shorter sum would cut it off.
    burst.duration = 0.8f;
    burst.lifetimeMin = 0.5f;
    burst.lifetimeMax = 0.9f;
    burst.speedMin = 120;
    burst.speedMax = 360;
    burst.radius = 50;
    burst.gravity = {0, -260};
    burst.startSize = 44;
    burst.endSize = 6;
    return burst;
}

// The machine's name stays on one line over the reels.
void FitTitle(MachineSceneKit& kit) {
    // Finds the title by name among the direct children of the design, so it has to run once the
    // title is there; without a match it changes nothing.
    for (std::size_t i = 0; i < kit.Design().ChildCount(); ++i) {
        GameObject& child = kit.Design().Child(i);
        if (child.Name() != "SceneName") continue;
        if (auto* title = child.GetComponentInChildren<engine::Text>(true)) {
            title->style.wrap = false;
            title->bestFit = true;
        }
    }
}

// Gives the machine the layer its effects live under and the two makers. They are called once for
// each icon that turns wild in a pass, so each flight has emitters of its own.
void BuildWildSpread(MachineSceneKit& kit, SlotsHeavenAndHell& slots) {
    GameObject& effects = SceneKit::Box(kit.ReelRow(), "WildSpread", {{0, 0}, {1080, 1920}});
    slots.wildEffects = effects;
    slots.wildTraceParticles = &Trail;
    slots.wildChangeParticles = &Burst;
}
}  // namespace

void HeavenAndHellScene::RegisterTemplates(engine::Resources& resources) {
    MachineSceneKit::RegisterIcons(resources, Values());
}

void HeavenAndHellScene::Build(engine::Scene& scene) {
    MachineSceneKit kit(scene, Values());
    // Comes first because the steps below fill in its fields: the popup, the effects and the wheel
    // game.
    SlotsHeavenAndHell& slots = kit.AddController<SlotsHeavenAndHell>();
    slots.freespinLogic = kit.Services().AddComponent<FreespinPopup>();
    kit.BuildReels();
    FitTitle(kit);
    // Follows BuildReels, since the effects layer hangs on the reel row.
    BuildWildSpread(kit, slots);
    kit.BuildHud();
    slots.bonusGame = WheelBonusScreen::Build(kit.Design());
    kit.BuildOverlays();
}
