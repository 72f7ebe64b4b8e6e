/*
 * Assembles the machine's scene from the shared scene kit and registers the templates it creates
 * at run time. Build adds the controller first, then hangs the free spins, the respin, the ship
 * logic, the indicators and the bonus game on it. Positions are design units with y growing
 * downwards, and most derive from the few constants at the top. The masks, course, ship and
 * indicators are built twice, once for the standard reel set and once for the free-spin set, with
 * a flag choosing the names and the horizontal place.
 */
#include "game/slots/themes/vikings/VikingsScene.h"

#include <string>

#include "engine/particles/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/scenes/MachineSceneKit.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UIArt.h"
#include "game/slots/core/IconIds.h"
#include "game/slots/themes/vikings/SlotsVikings.h"
#include "game/slots/themes/vikings/StickyCards.h"
#include "game/slots/themes/vikings/VikingsBonusGame.h"
#include "game/slots/themes/vikings/VikingsBonusScreen.h"
#include "game/slots/themes/vikings/VikingsFreespin.h"
#include "game/slots/themes/vikings/VikingsMachineArt.h"
#include "game/slots/themes/vikings/VikingsRespin.h"
#include "game/slots/themes/vikings/VikingsSlotLogic.h"

namespace {
using engine::Color;
using engine::GameObject;

constexpr Theme THEME = ThemeOf(SlotsType::VIKINGS);
// The side of a square cell. Four rows take 624, so the tall reels reach from y 400 to 1024.
constexpr float CELL = 156;
constexpr float REELS_TOP = 400;
// Both the kit's values and the masks read this list, so the frames follow any change to it.
const std::vector<int> ROWS{3, 4, 4, 4, 3};
constexpr float SHIP_WIDTH = 100;
constexpr float SHIP_HEIGHT = 74;
constexpr float COURSE_WIDTH = 300;
// The height also fixes the arc's radius: 104 * 0.92 = 95.68, the distance at which the ship
// rides.
constexpr float COURSE_HEIGHT = 104;
// The ship rides the course's arc: this far from the pivot it turns about.
constexpr float SHIP_REACH = COURSE_HEIGHT * VikingsMachineArt::COURSE_RADIUS;
// The ship swings about the middle of the reels' frame's top edge.
constexpr float PIVOT_Y = REELS_TOP - 24;
const Color FROST = Color::Rgb(0xEAF4FB);

// RegisterTemplates and Build both call this, so the icon templates and the scene are made from
// the same values.
MachineValues Values() {
    MachineValues values;
    values.name = VikingsScene::NAME;
    // The title stands smaller, above the ship's course.
    values.title = "";
    values.theme = THEME;
    values.rowsPerReel = ROWS;
    values.imagesToShow = 10;
    values.cell = CELL;
    values.reelsTop = REELS_TOP;
    values.reelBack = Color::Rgb(0x0A1A2C);
    values.panelTop = Color::Rgb(0x2B4A6B);
    values.panelBottom = Color::Rgb(0x0E1C2E);
    values.outline = Color::Rgb(0x06101C);
    // The function itself is handed over, not its result, so nothing is drawn here.
    values.backdrop = &VikingsMachineArt::Backdrop;
    values.payPages = {{1, 2, 3, 4, 5}, {6, 7, 8, 9}};
    values.bonusHint = "Tap the shields for the runes!";
    values.notes = {
        {IconIds::FREE_SPIN, "3, 4 or 5 anywhere award 10, 15 or 20 free spins"},
        {IconIds::BONUS, "On the centre reel the ship sails one place on; at the golden shield the rune game opens"},
        {IconIds::WILD, "Wild on reels 2 to 4. 4 or more vikings hold their places while the other cells respin"}};
    return values;
}

// The frost frame of every cell of one reel set: the sticky respin takes a
// cell's frame off while a viking holds it.
std::vector<engine::Ref<GameObject>> BuildMasks(MachineSceneKit& kit, bool freeSpinSet) {
    // The list starts with 20 empty references, but the reels have only 3 + 4 + 4 + 4 + 3 = 18
    // cells. The other entries stay empty, which is why VikingsRespin tests a mask before it uses
    // it.
    std::vector<engine::Ref<GameObject>> masks(VikingsRespin::CELLS);
    GameObject& set =
        SceneKit::Box(kit.ReelRow(), freeSpinSet ? "FreeSpinMasks" : "StandardMasks", {{0, 0}, {1080, 1920}});
    const int mostRows = kit.Values().MostRows();
    for (int reel = 0; reel < kit.Values().Reels(); ++reel) {
        const int rows = ROWS[static_cast<std::size_t>(reel)];
        // A shorter reel is centred against the tallest: with 3 rows against 4 its top is 400 +
        // 156 * 1 / 2 = 478.
        const float top = REELS_TOP + CELL * static_cast<float>(mostRows - rows) / 2;
        // The kit gives the middle of the reel; half a cell less is the left edge.
        const float x = kit.ReelCentreX(reel, freeSpinSet) - CELL / 2;
        for (int row = 0; row < rows; ++row) {
            // The number comes from the same CellOf that LayCard uses, so a held card finds the
            // frame of its own cell.
            const int cell = StickyCards::CellOf(reel, row);
            GameObject& mask = SceneKit::Box(set, "Mask" + std::to_string(cell),
                                             {{x, top + CELL * static_cast<float>(row)}, {CELL, CELL}});
            SceneKit::Picture(mask, VikingsMachineArt::CellFrame(static_cast<int>(CELL)));
            masks[static_cast<std::size_t>(cell)] = mask;
        }
    }
    return masks;
}

// One respin component serves both reel sets. It gets both lists of masks here and picks between
// them at each respin.
void BuildRespin(MachineSceneKit& kit) {
    GameObject& object = SceneKit::Box(kit.ReelRow(), "VikingsRespin", {{0, 0}, {10, 10}});
    VikingsRespin& respin = object.AddComponent<VikingsRespin>();
    respin.masks = BuildMasks(kit, false);
    respin.freespinMasks = BuildMasks(kit, true);
    kit.Controller().respins.emplace_back(respin);
}

// The course of the ship over one reel set and the ship on it.
GameObject& BuildShip(MachineSceneKit& kit, bool freeSpinSet) {
    // Reel 2, counted from 0, is the middle one of the five.
    const float centre = kit.ReelCentreX(2, freeSpinSet);
    // The box ends at the pivot's height: its top is 376 - 104 = 272 and its bottom 376. The
    // picture's own pivot, the middle of its lower edge, therefore falls exactly on the point the
    // ship turns about.
    GameObject& course =
        SceneKit::Box(kit.ReelRow(), freeSpinSet ? "FreeSpinCourse" : "StandardCourse",
                      {{centre - COURSE_WIDTH / 2, PIVOT_Y - COURSE_HEIGHT}, {COURSE_WIDTH, COURSE_HEIGHT}});
    SceneKit::Picture(course,
                      VikingsMachineArt::Course(static_cast<int>(COURSE_WIDTH), static_cast<int>(COURSE_HEIGHT)));
    // The arm has no picture. It is an invisible lever from the pivot up to the arc, and turning
    // it carries the ship along the course.
    GameObject& arm = kit.ReelRow().CreateChild(freeSpinSet ? "FreeSpinShip" : "Ship");
    arm.transform.SetAnchors({0, 0});
    // The middle of the lower edge is the turning point; any other pivot would take the ship off
    // the arc.
    arm.transform.pivot = {0.5f, 1};
    arm.transform.localPosition = {centre, PIVOT_Y, 0};
    arm.transform.SetSize({SHIP_WIDTH, SHIP_REACH});
    // The box starts half a ship's height, 37, above the arm's upper end, so the middle of the
    // ship lies on the arc.
    GameObject& ship = SceneKit::Box(arm, "Longship", {{0, -SHIP_HEIGHT / 2}, {SHIP_WIDTH, SHIP_HEIGHT}});
    SceneKit::Picture(ship, VikingsMachineArt::Ship(static_cast<int>(SHIP_WIDTH), static_cast<int>(SHIP_HEIGHT)));
    // The arm is returned and not the ship, because the slot logic rotates the object it is given.
    return arm;
}

void BuildShips(MachineSceneKit& kit) {
    VikingsSlotLogic& logic = kit.Services().AddComponent<VikingsSlotLogic>();
    // Both ships are needed: they turn together, and the end of the free-spin ship's turn is what
    // lets the machine go on.
    logic.standardShip = BuildShip(kit, false);
    logic.freespinShip = BuildShip(kit, true);
    kit.Controller().slotLogic = logic;
}

// Beside the ship on each reel set: the free spins for 1 to 5 free-spin
// icons, filled from the record, and where the ship sails to.
void BuildIndicators(MachineSceneKit& kit, SlotsVikings& slots) {
    // The order matters: the standard set's texts become entry 0 of FreeSpinIndicators and the
    // free-spin set's entry 1.
    for (const bool freeSpinSet : {false, true}) {
        // The free-spin set has the same layout, moved sideways by the kit's offset.
        const float left = freeSpinSet ? MachineSceneKit::SET_OFFSET : 0;
        GameObject& plaque =
            MachineSceneKit::PanelBox(kit.ReelRow(), freeSpinSet ? "FreeSpinSetIndicator" : "FreeSpinIndicator",
                                      {{left + 20, 250}, {300, 124}}, Color::Rgb(0x2B4A6B), Color::Rgb(0x0E1C2E));
        kit.Caption(plaque, "IndicatorCaption", {{0, 6}, {300, 40}}, "FREE SPINS", 30, FROST);
        std::vector<engine::Ref<engine::Text>> texts;
        for (int c = 0; c < 5; ++c) {
            // The texts start out blank and stand 60 apart, from x -40 for the first to x 200 for
            // the fifth, which ends at 260 in a plaque 300 wide.
            texts.emplace_back(kit.Caption(plaque, "Count" + std::to_string(c + 1),
                                           {{static_cast<float>(c) * 60 - 40, 52}, {60, 60}}, "", 42, UIArt::GOLD));
        }
        slots.FreeSpinIndicators.push_back(std::move(texts));
        GameObject& goal =
            MachineSceneKit::PanelBox(kit.ReelRow(), freeSpinSet ? "FreeSpinSetGoal" : "ShipGoal",
                                      {{left + 760, 250}, {300, 124}}, Color::Rgb(0x2B4A6B), Color::Rgb(0x0E1C2E));
        kit.Caption(goal, "GoalCaption", {{0, 6}, {300, 40}}, "SAIL TO THE", 30, FROST);
        kit.Caption(goal, "GoalShield", {{0, 52}, {300, 60}}, "GOLDEN SHIELD", 38, UIArt::GOLD);
    }
}

// A frost frame round the held card and a burst of ice where it lands.
void BuildLanding(GameObject& root) {
    // One cell in size, to match the held card it is created under; LayCard then puts it at the
    // card's origin.
    root.transform.SetSize({CELL, CELL});
    SceneKit::Picture(root, VikingsMachineArt::HeldFrame(static_cast<int>(CELL)));
    auto& emitter = root.AddComponent<engine::ParticleEmitter>(11u);
    // With a rate of 0 nothing streams by itself; the sparks come from the Burst call in LayCard.
    emitter.rate = 0;
    emitter.speedMin = 200;
    emitter.speedMax = 500;
    emitter.spread = 360;
    emitter.gravity = {0, 300};
    emitter.startSize = 26;
    emitter.endSize = 6;
    emitter.startColor = FROST;
    emitter.endColor = Color::Rgb(0x80DEEA).WithAlpha(0);
    // Equal to LANDING_SPARKS, so one whole burst fits; change the two together.
    emitter.maxParticles = 24;
}
}  // namespace

void VikingsScene::RegisterTemplates(engine::Resources& resources) {
    // LayCard creates its cards by the name "VIKINGS/" and the card's number, so the icons have to
    // be registered before the first respin.
    MachineSceneKit::RegisterIcons(resources, Values());
    resources.Register(VikingsRespin::LANDING_TEMPLATE, &BuildLanding);
}

void VikingsScene::Build(engine::Scene& scene) {
    MachineSceneKit kit(scene, Values());
    // The controller comes first because the helpers below store their parts in it.
    SlotsVikings& slots = kit.AddController<SlotsVikings>();
    slots.freespinLogic = kit.Services().AddComponent<VikingsFreespin>();
    kit.BuildReels();
    // The kit's own title is left empty in Values, so the name is placed here, at y 172 to 232,
    // clear of the course that begins at 272.
    kit.Caption(kit.Design(), "Title", {{0, 172}, {1080, 60}}, "VIKINGS", 56, UIArt::GOLD);
    BuildRespin(kit);
    BuildShips(kit);
    BuildIndicators(kit, slots);
    kit.BuildHud();
    kit.Controller().bonusGame = VikingsBonusScreen::Build(kit.Design());
    kit.BuildOverlays();
}
