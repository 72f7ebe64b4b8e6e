/*
 * Builds the Carnival machine in code. Values holds its data, which the scene kit turns into icon
 * templates, reels, HUD and overlays, and the helpers here add tall pictures, flashing masks, wild
 * sparks and the text of the free-spin note. Build creates the controller first, because later
 * steps write components and callbacks into its fields. During play the controller uses those
 * callbacks to get new spark emitters, and the mask logic uses one to read a reel's view. The
 * searches by name come last in Build, since they find only objects that already exist.
 */
#include "game/slots/themes/carnival/CarnivalScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/art/SymbolArt.h"
#include "game/scenes/MachineSceneKit.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UIArt.h"
#include "game/slots/core/FreespinPopup.h"
#include "game/slots/core/IconIds.h"
#include "game/slots/themes/carnival/CarnivalBonusArt.h"
#include "game/slots/themes/carnival/CarnivalBonusGame.h"
#include "game/slots/themes/carnival/CarnivalBonusScreen.h"
#include "game/slots/themes/carnival/CarnivalSlotLogic.h"
#include "game/slots/themes/carnival/LocalisatorCarivalFS.h"
#include "game/slots/themes/carnival/SlotsCarnival.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Theme THEME = ThemeOf(SlotsType::CARNIVAL);
constexpr int ROWS = 4;
constexpr float CELL = 144;
constexpr float REELS_TOP = 456;
constexpr float MASK_SIDE = 116;
// Passed both to the kit's reels and into the tall pictures, so that a character's picture stands
// on the same colour as its reel.
const Color REEL_BACK = Color::Rgb(0x1A0630);
const Color FS_GREEN = Color::Rgb(0x39FF6A);
const Color BONUS_RED = Color::Rgb(0xFF1744);

// The masquerade night at the canvas's own size, opaque: a plain copy.
std::shared_ptr<engine::Sprite> Backdrop() {
    return engine::ArtCache::Get("carnival/backdrop", [] {
        using engine::Paint;
        using engine::Shapes;
        engine::Canvas canvas(1080, 1920);
        canvas.Fill(Shapes::RoundedRect({{0, 0}, {1080, 1920}}, 0),
                    Paint::Linear({0, 0}, {0, 1920}, Color::Rgb(0x3A0A5E), Color::Rgb(0x0C0218)));
        canvas.Fill(
            Shapes::Circle({540, 760}, 520),
            Paint::Radial({540, 760}, 520, Color::Rgb(0xFF4081).WithAlpha(0.35f), Color::Rgb(0xFF4081).WithAlpha(0)));
        const Color confetti[] = {Color::Rgb(0xFFD54A), Color::Rgb(0x00E5FF), Color::Rgb(0xFF4081),
                                  Color::Rgb(0x76FF03)};
        // The multipliers scatter the confetti without a random generator, so the picture comes
        // out the same whenever it is drawn. For i = 3, x is 1191 % 1080 = 111 and y is 60 + 1893
        // % 1820 = 133, and since 3 % 3 is 0 the piece is a star.
        for (int i = 0; i < 40; ++i) {
            const Vec2 at{static_cast<float>((i * 397) % 1080), static_cast<float>(60 + (i * 631) % 1820)};
            const Color color = confetti[i % 4].WithAlpha(0.7f);
            if (i % 3 == 0) {
                canvas.Fill(Shapes::Star(at, 14, 6, 5), Paint::Solid(color));
            } else {
                canvas.Fill(Shapes::Circle(at, 5 + static_cast<float>(i % 4)), Paint::Solid(color));
            }
        }
        return canvas.ToSprite();
    });
}

// Characters carry their tall picture as their first child, shown by its
// fill over a run of rows; every other icon has it hidden.
void DressTall(GameObject& icon, int id) {
    const bool character = SlotsCarnival::IsCharacter(id);
    // The first child is taken for the tall picture whatever its name, and
    // SlotsCarnival::CheckMultIcons does the same, so no other child may come before it.
    GameObject* tall = icon.ChildCount() > 0 ? &icon.Child(0) : nullptr;
    if (!tall && !character) return;
    if (!tall) {
        tall = &icon.CreateChild("Tall");
        tall->transform.SetAnchors({0.5f, 0});
        tall->transform.pivot = {0.5f, 0};
        tall->transform.localPosition = {0, 0, 0};
        // Four squares of 100 hanging from the icon's top edge. With the vertical fill starting at
        // the top, a fill of 0.25 uncovers the first square and 0.75 the first three.
        tall->transform.SetSize({100, 100 * ROWS});
        engine::Image& image = tall->AddComponent<engine::Image>();
        image.type = engine::Image::Type::Filled;
        image.fillMethod = engine::Image::FillMethod::Vertical;
        image.fillOrigin = engine::Image::FillOrigin::Top;
    }
    auto* image = tall->GetComponent<engine::Image>();
    if (character && image) {
        image->sprite = SymbolArt::TallPicture(THEME, id, static_cast<int>(CELL), ROWS, REEL_BACK);
        // Hidden until a run of rows asks for it.
        image->fillAmount = 0;
    }
    tall->SetActive(character);
}

// RegisterTemplates and Build both start from these values, so the templates and the reels agree
// on cell size, rows and dressing.
MachineValues Values() {
    MachineValues values;
    values.name = CarnivalScene::NAME;
    values.title = "Carnival";
    values.theme = THEME;
    values.rowsPerReel = {ROWS, ROWS, ROWS, ROWS, ROWS};
    values.imagesToShow = 2 * ROWS + 2;
    values.cell = CELL;
    values.reelsTop = REELS_TOP;
    values.reelBack = REEL_BACK;
    values.panelTop = Color::Rgb(0x6A1B9A);
    values.panelBottom = Color::Rgb(0x2A0845);
    values.outline = Color::Rgb(0x1A0626);
    values.backdrop = &Backdrop;
    values.dressMore = &DressTall;
    values.payPages = {{1, 2, 3, 4, 5}, {6, 7, 8, 9}};
    // The notes count reels from 1: reels 1, 3 and 5 are the indices 0, 2 and 4 where BuildMasks
    // puts the masks. LocaliseFreeSpinNote later lets the free-spin note follow the language text.
    values.notes = {
        {IconIds::FREE_SPIN, "3 free-spin symbols on reels 1, 3 and 5 launch free spins"},
        {IconIds::BONUS, "3 masks on reels 1, 3 and 5 open the mask game"},
        {IconIds::WILD,
         "Wild: stands for every picture. In free spins every wild turns each character in view into a wild"}};
    return values;
}

// Three flashes of one colour, named after the trigger that plays them.
engine::Clip NamedFlash(const std::string& name, Color color) {
    const engine::Clip flash = engine::Clip::Flash(color.WithAlpha(0.85f), 0.4f, 3);
    return {name, flash.Channels(), flash.Seconds(), [flash](float t) { return flash.Sample(t); }};
}

// A mask over a reel: it flashes green for free spins, red for the bonus game.
GameObject& Mask(MachineSceneKit& kit, const std::string& name, int reel, TypeMask look) {
    GameObject& mask = kit.Design().CreateChild(name);
    mask.transform.SetAnchors({0, 0});
    mask.transform.localPosition = {kit.ReelCentreX(reel), REELS_TOP - 52, 0};
    mask.transform.SetSize({MASK_SIDE, MASK_SIDE});
    SceneKit::Picture(mask, CarnivalBonusArt::Face(look));
    auto& animator = mask.AddComponent<engine::Animator>();
    // The names mapped here have to match the strings CarnivalSlotLogic::TriggerFor returns.
    animator.Map("AnimGreen", NamedFlash("AnimGreen", FS_GREEN));
    animator.Map("AnimRed", NamedFlash("AnimRed", BONUS_RED));
    // Phases of 0.4 s split the 2.4 s into six flashes, green on even phases and red on odd ones.
    // Each rises to 1 at mid-phase and falls back to 0, so the colour changes while nothing shows.
    // At t = 0.5 the phase is 1.25: flash 1, red, a quarter of the way through, amount 0.5.
    animator.Map("AnimGreenRed", engine::Clip("AnimGreenRed", engine::Clip::COLOUR, 2.4f, [](float t) {
                     engine::ClipPose pose;
                     const float phase = t / 0.4f;
                     const int flash = static_cast<int>(phase);
                     const float part = phase - static_cast<float>(flash);
                     pose.flashColor = (flash % 2 == 0 ? FS_GREEN : BONUS_RED).WithAlpha(0.85f);
                     pose.flashAmount = part < 0.5f ? part * 2 : (1 - part) * 2;
                     return pose;
                 }));
    return mask;
}

// The reels 0, 2 and 4 used here are the ones StartLogic works out as mask index times two, so
// both places must change together. The logic copies the three mask fields in its Awake, so they
// have to be filled before that runs.
void BuildMasks(MachineSceneKit& kit, SlotsCarnival& slots) {
    CarnivalSlotLogic& logic = kit.Services().AddComponent<CarnivalSlotLogic>();
    logic._leftMask = Mask(kit, "LeftMask", 0, TypeMask::MORETTA);
    logic._middleMask = Mask(kit, "MiddleMask", 2, TypeMask::WILD);
    logic._rightMask = Mask(kit, "RightMask", 4, TypeMask::BAUTA);
    // The logic keeps the callback, which holds a Ref and so gives an empty view, and therefore no
    // flash, once the machine is gone.
    engine::Ref<SlotsCarnival> machine(slots);
    logic.viewOfReel = [machine](int reel) { return machine ? machine->ViewIconsOnReel(reel) : std::vector<int>{}; };
    slots.slotLogic = logic;
}

// The wild multiply's sparks: the trail flying to a character, the burst on it.
struct SparkLook {
    const char* name;
    Color from;
    Color to;
    float rate;
    float duration;  // of emission; 0 until stopped
    float speedMin;
    float speedMax;
    float startSize;
    float endSize;
};

// The duration of 0 lets the trail run until ChangeOneWild stops it on arrival.
const SparkLook TRACE_LOOK{"WildTrace", Color::Rgb(0xFFF6C0), Color::Rgb(0xFF4081).WithAlpha(0), 60, 0, 20, 90, 34, 4};
// At 100 sparks a second for 0.35 s the burst makes about 35, just within the cap of 36 set in
// Sparks.
const SparkLook CHANGE_LOOK{"WildChange", UIArt::GOLD, Color::Rgb(0x00E5FF).WithAlpha(0), 100, 0.35f, 160, 420, 40, 6};

// Makes a new object on each call. SlotsCarnival::ChangeOneWild, which gets its emitters through
// the callbacks below, places, plays and destroys them.
engine::ParticleEmitter& Sparks(GameObject& parent, const SparkLook& look) {
    GameObject& object = parent.CreateChild(look.name);
    object.transform.SetAnchors({0, 0});
    object.transform.SetSize({10, 10});
    auto& emitter = object.AddComponent<engine::ParticleEmitter>(13u);
    emitter.texture = CarnivalBonusArt::Sparkle();
    emitter.lifetimeMin = 0.3f;
    emitter.lifetimeMax = 0.7f;
    emitter.startColor = look.from;
    emitter.endColor = look.to;
    emitter.rate = look.rate;
    emitter.duration = look.duration;
    emitter.speedMin = look.speedMin;
    emitter.speedMax = look.speedMax;
    emitter.startSize = look.startSize;
    emitter.endSize = look.endSize;
    // Few enough for the densest frame of several trails over spinning reels.
    emitter.maxParticles = 36;
    return emitter;
}

void BuildWildEffects(MachineSceneKit& kit, SlotsCarnival& slots) {
    slots.effectsLayer = SceneKit::Fill(kit.Design(), "WildEffects");
    slots.wildTraceParticles = [](GameObject& parent) -> engine::ParticleEmitter& {
        return Sparks(parent, TRACE_LOOK);
    };
    slots.wildChangeParticles = [](GameObject& parent) -> engine::ParticleEmitter& {
        return Sparks(parent, CHANGE_LOOK);
    };
}

// Searches depth first and returns the first match, so a match deep under an early child wins over
// a direct child that comes later. The parent's own name is not tested, and the result is null
// when nothing matches.
GameObject* Descendant(GameObject& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        GameObject& child = parent.Child(i);
        if (child.Name() == name) return &child;
        if (GameObject* found = Descendant(child, name)) return found;
    }
    return nullptr;
}

// The free-spin note of the paytable reads its count from the slot record.
void LocaliseFreeSpinNote(MachineSceneKit& kit) {
    // When the note, its "Text" child or the text component is missing, nothing is attached and
    // the note keeps the text it was built with.
    GameObject* note = Descendant(kit.Design(), "Note" + std::to_string(IconIds::FREE_SPIN));
    GameObject* textObject = note ? note->FindChild("Text") : nullptr;
    auto* text = textObject ? textObject->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    LocalisatorCarivalFS& label = textObject->AddComponent<LocalisatorCarivalFS>();
    label.key = CarnivalScene::FREE_SPINS_KEY;
    engine::Ref<engine::Text> target(*text);
    label.target = [target](const std::string& value) {
        if (target) target->text = value;
    };
}
}  // namespace

void CarnivalScene::RegisterTemplates(engine::Resources& resources) {
    MachineSceneKit::RegisterIcons(resources, Values());
}

void CarnivalScene::Build(engine::Scene& scene) {
    MachineSceneKit kit(scene, Values());
    SlotsCarnival& slots = kit.AddController<SlotsCarnival>();
    slots.freespinLogic = kit.Services().AddComponent<FreespinPopup>();
    kit.BuildReels();
    BuildWildEffects(kit, slots);
    BuildMasks(kit, slots);
    kit.BuildHud();
    CarnivalBonusGame& bonus = CarnivalBonusScreen::Build(kit.Design());
    kit.Controller().bonusGame = bonus;
    kit.BuildOverlays();
    LocaliseFreeSpinNote(kit);
    if (GameObject* hint = Descendant(kit.Design(), "BonusHint")) {
        hint->GetComponent<engine::Text>()->text = "Find the masks!";
    }
}
