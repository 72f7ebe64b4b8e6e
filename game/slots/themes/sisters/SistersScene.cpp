/*
 * Describes the Sisters machine to the shared scene kit and adds what the kit doesn't have: a
 * second sky, the season logic, the lamps and the wheel. Values feeds both the icon templates and
 * the scene, so the two agree on cell size, rows and art. The icon hook DressSistersIcon prepares
 * tall pictures at zero fill, and SlotsSisters later opens them over runs of equal cards. Build
 * links the controller, the logic and the features in an order that matters.
 */
#include "game/slots/themes/sisters/SistersScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/art/SymbolArt.h"
#include "game/scenes/MachineSceneKit.h"
#include "game/scenes/SceneKit.h"
#include "game/slots/core/IconIds.h"
#include "game/slots/themes/sisters/SistersFeatureArt.h"
#include "game/slots/themes/sisters/SistersFeatureScreen.h"
#include "game/slots/themes/sisters/SlotsSisters.h"
#include "game/slots/themes/sisters/SummerWinterGirl.h"
#include "game/slots/themes/sisters/WinterFreespin.h"
#include "game/slots/themes/sisters/WinterSlotLogic.h"

namespace {
using engine::Color;
using engine::GameObject;

constexpr Theme THEME = ThemeOf(SlotsType::SISTERS);
const Color REEL_BACK = Color::Rgb(0x10263A);
constexpr float CELL = SistersScene::CELL;
constexpr float REELS_TOP = 450;
constexpr float LAMP = 92;

bool IsSister(int id) { return id == 1 || id == 2; }

// A picture shown from its top by a vertical fill.
engine::Image& FilledPicture(GameObject& object, std::shared_ptr<const engine::Sprite> sprite) {
    // Filling from the top lets fillAmount reveal the picture downwards, row by row, without
    // changing its size.
    engine::Image& image = SceneKit::Picture(object, std::move(sprite));
    image.type = engine::Image::Type::Filled;
    image.fillMethod = engine::Image::FillMethod::Vertical;
    image.fillOrigin = engine::Image::FillOrigin::Top;
    return image;
}

// Anchor and pivot are both at the top centre, so a child stays centred across its parent and its
// local y counts from the parent's top edge.
GameObject& TopCentred(GameObject& parent, const std::string& name, engine::Vec2 size) {
    GameObject& object = parent.CreateChild(name);
    object.transform.SetAnchors({0.5f, 0});
    object.transform.pivot = {0.5f, 0};
    object.transform.SetSize(size);
    return object;
}

// A sister card's tall picture rides on icons 1 and 2 (their first child),
// hidden until a run of equal cards shows it; a season wild takes the
// season's picture whenever it is dressed.
void DressSistersIcon(GameObject& icon, int id) {
    // There is no return here: the icon goes on to the sister check, which hides a tall picture
    // left from an earlier dressing.
    if (id == IconIds::WILD) SistersFeatureScreen::DressWild(icon, static_cast<int>(CELL));
    GameObject* tall = icon.FindChild("Tall");
    if (!IsSister(id)) {
        if (tall) tall->SetActive(false);
        return;
    }
    if (!tall) {
        // In the icon's 100 units: each row's share of the fill covers one row exactly.
        tall = &TopCentred(icon, "Tall", {100, 100 / SlotsSisters::FILL_PER_ROW});
        tall->AddComponent<engine::Animator>().Map("Anim", engine::Clip::Pulse(1.06f, 0.5f, 3));
        tall->AddComponent<SummerWinterGirl>().cardImage = FilledPicture(*tall, nullptr);
        tall->SetAsFirstSibling();
    }
    tall->SetActive(true);
    auto* girl = tall->GetComponent<SummerWinterGirl>();
    // Set at each dressing, since the same icon may change from sister 1 to sister 2. The fill
    // goes back to zero so that the length of an earlier run doesn't show on the new card;
    // CheckMultGirls sets it anew.
    girl->cardImage->sprite = SymbolArt::TallPicture(THEME, id, static_cast<int>(CELL), SistersScene::ROWS, REEL_BACK);
    girl->cardImage->fillAmount = 0;
}

// Builds the full-reel card, 4 * 145 = 580 high. Picture, sparkle and badge are siblings under
// "Card", so the card can be handled as one through cardTransform while the animator on the
// picture leaves the other two alone.
void BuildSisterCard(GameObject& root, int id) {
    const float height = CELL * SistersScene::ROWS;
    root.transform.SetAnchors({0.5f, 0});
    root.transform.pivot = {0.5f, 0};
    root.transform.SetSize({CELL, height});
    SummerWinterGirl& girl = root.AddComponent<SummerWinterGirl>();
    GameObject& card = TopCentred(root, "Card", {CELL, height});
    girl.cardTransform = card;
    GameObject& picture = TopCentred(card, "Picture", {CELL, height});
    girl.cardImage = FilledPicture(
        picture, SymbolArt::TallPicture(THEME, id, static_cast<int>(CELL), SistersScene::ROWS, REEL_BACK));
    picture.AddComponent<engine::Animator>().Map(SummerWinterGirl::TRIGGER, engine::Clip::Pulse(1.05f, 0.6f, 2));
    girl.animator = picture;
    GameObject& sparkle = TopCentred(card, "Sparkle", {10, 10});
    auto& emitter = sparkle.AddComponent<engine::ParticleEmitter>(11u);
    emitter.texture = SistersFeatureArt::LampLight(36);
    emitter.rate = 50;
    emitter.speedMin = 60;
    emitter.speedMax = 220;
    emitter.spread = 360;
    emitter.startSize = 36;
    emitter.endSize = 6;
    emitter.maxParticles = 80;
    // Starts hidden, so there are no sparks until the girl component gets to use the emitter.
    sparkle.SetActive(false);
    girl.particleTransform = emitter;
    GameObject& badge = TopCentred(card, "Wild", {CELL * 0.6f, CELL * 0.6f});
    // Local y runs downwards: 580 - 101.5 = 478.5, and with a height of 87 the badge ends 14.5
    // above the card's lower edge.
    badge.transform.localPosition = {0, height - CELL * 0.7f, 0};
    // Card 1 wears the summer wild and card 2 the winter one.
    girl.wild = SceneKit::Picture(badge, SistersFeatureArt::SeasonWild(id == 1, static_cast<int>(CELL * 0.6f)));
}

MachineValues Values() {
    MachineValues values;
    values.name = SistersScene::NAME;
    values.title = "Sisters";
    values.theme = THEME;
    values.rowsPerReel = std::vector<int>(5, SistersScene::ROWS);
    values.imagesToShow = 2 * SistersScene::ROWS + 2;
    values.cell = CELL;
    values.reelsTop = REELS_TOP;
    values.reelBack = REEL_BACK;
    values.panelTop = Color::Rgb(0x6A1B4D);
    values.panelBottom = Color::Rgb(0x2A0A22);
    values.outline = Color::Rgb(0x2A0A30);
    // Winter is the kit's own backdrop; Build lays the summer sky over it.
    values.backdrop = [] { return SistersFeatureArt::SeasonBackdrop(false); };
    values.dressMore = &DressSistersIcon;
    values.payPages = {{1, 2, 3, 4, 5}, {6, 7, 8, 9}};
    values.notes = {
        {IconIds::FREE_SPIN, "3 or more anywhere spin the free-spins wheel"},
        {1,
         "The season's sister on reels 2 to 4 grows over her reel as a wild: summer's in summer, winter's in "
         "winter"},
        {IconIds::WILD, "Season wild: stands for every picture. A win lights the lamps, five of a kind all five"}};
    return values;
}
}  // namespace

void SistersScene::RegisterTemplates(engine::Resources& resources) {
    MachineSceneKit::RegisterIcons(resources, Values());
    for (const int id : {1, 2}) {
        // The builder is stored under its name and gets the root to fill later, so `id` is
        // captured by value; a reference to the loop variable would be dead by then.
        resources.Register(WinterSlotLogic::TEMPLATE + std::to_string(id),
                           [id](GameObject& root) { BuildSisterCard(root, id); });
    }
}

// The logic exists before the controller so that it can be linked before BuildReels. The wheel
// follows the HUD because it has to lie over the machine's own spin button, and the overlays come
// last.
void SistersScene::Build(engine::Scene& scene) {
    MachineSceneKit kit(scene, Values());
    // Summer's sky over winter's: the season fades one into the other.
    GameObject* winter = kit.Root().FindChild("Background");
    GameObject& summer = SceneKit::Fill(kit.Root(), "SummerBackground");
    WinterSlotLogic& logic = kit.Services().AddComponent<WinterSlotLogic>();
    logic.summerBack = SceneKit::Picture(summer, SistersFeatureArt::SeasonBackdrop(true));
    // Without a "Background" child or an image on it, winterBack simply stays unset.
    if (winter) {
        if (auto* image = winter->GetComponent<engine::Image>()) logic.winterBack = *image;
    }
    logic.cell = CELL;
    SlotsSisters& slots = kit.AddController<SlotsSisters>();
    slots.slotLogic = logic;
    kit.BuildReels();
    // Copied only after BuildReels, since the controller's link to the reels is taken from there.
    logic.reelController = slots.reelController;
    // The row's top is 450 - 92 - 8 = 350, so the lamps end 8 above the reels. Spaced one cell
    // apart, their centres run from 250 to 830.
    slots.lamps = SistersFeatureScreen::BuildLamps(kit.Design(), REELS_TOP - LAMP - 8, LAMP, CELL);
    kit.BuildHud();
    slots.freespinLogic = SistersFeatureScreen::BuildWheel(kit.Design());
    kit.BuildOverlays();
}
