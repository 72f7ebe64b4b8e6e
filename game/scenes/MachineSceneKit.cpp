/*
 * Assembles a slot machine's screen from a MachineValues: reels, win lines, controls, paytable and
 * popups, all set out in design units. The constructor makes the root and services, and the later
 * steps share the pointers _slots, _design, _row and _ui, which they use without checking. The
 * order is therefore fixed: Adopt, BuildReels (sets _design and _row), BuildHud (sets _ui), then
 * BuildOverlays. Each step stores what it makes in the component that runs it, such as
 * ReelController, UIInGame or Info, so play goes on through those and the callbacks, which copy
 * what they need from the kit.
 */
#include "game/scenes/MachineSceneKit.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "engine/render/Mask.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/art/SymbolArt.h"
#include "game/economy/Shop.h"
#include "game/foundation/AudioManager.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StartArt.h"
#include "game/scenes/UIArt.h"
#include "game/scenes/UITemplates.h"
#include "game/slots/core/Info.h"
#include "game/slots/core/LinesController.h"
#include "game/slots/core/ReelController.h"
#include "game/slots/core/ReelsChangeAnim.h"
#include "game/slots/core/SlotEvents.h"
#include "game/slots/core/Slots.h"
#include "game/slots/core/UIInGame.h"
#include "game/ui/lobby/NewSlotAnnouncer.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// Taken in turn by the winning combinations; the ninth, index 8, starts again at the first colour.
const Color LINE_COLORS[] = {Color::Rgb(0xFFD54A), Color::Rgb(0xFF5A5A), Color::Rgb(0x5AD1FF), Color::Rgb(0x7CFF6B),
                             Color::Rgb(0xFF8AF2), Color::Rgb(0xFFA83A), Color::Rgb(0xB08CFF), Color::Rgb(0x3AFFD0)};

// Silent when there is no AudioManager, so the reels can run without one.
void PlaySound(Sound sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

// Golden rays round a glow, behind the big win's panel, at the size drawn
// (a plain copy for the software renderer).
std::shared_ptr<engine::Sprite> BigWinRays() {
    return engine::ArtCache::Get("machine/bigwin-rays", [] {
        using engine::Paint;
        using engine::Shapes;
        engine::Canvas canvas(1080, 1000);
        const Vec2 centre{540, 500};
        // The rays go in first and the glow over them. The glow fades to nothing at its own
        // radius, so it shows no hard rim.
        canvas.Fill(Shapes::Star(centre, 520, 240, 18), Paint::Solid(UIArt::GOLD.WithAlpha(0.35f)));
        canvas.Fill(Shapes::Circle(centre, 420),
                    Paint::Radial(centre, 420, Color::Rgb(0xFFF3C4).WithAlpha(0.8f), UIArt::GOLD.WithAlpha(0)));
        return canvas.ToSprite();
    });
}

// Can be called again on the same icon to turn it into another symbol: name and sprite are
// replaced, while the image and animator are added only if absent. A second animator would
// otherwise pile up with each change.
void DressIcon(GameObject& icon, int id, Theme theme, int pixels, Color back) {
    icon.SetName(std::to_string(id));
    auto* image = icon.GetComponent<engine::Image>();
    if (!image) image = &icon.AddComponent<engine::Image>();
    image->sprite = SymbolArt::Card(theme, id, pixels, back);
    if (!icon.GetComponent<engine::Animator>()) {
        auto& animator = icon.AddComponent<engine::Animator>();
        animator.Map("Anim", engine::Clip::Pulse(1.12f, 0.5f, 3));
    }
}

// Copies the few values it needs, so the returned function stays valid after the MachineValues is
// gone. The machine's own dressMore, if set, runs after the common part and can change what that
// has done.
Reel::Dress DressOf(const MachineValues& values) {
    const Theme theme = values.theme;
    const int pixels = static_cast<int>(values.cell);
    const Color back = values.reelBack;
    return [theme, pixels, back, more = values.dressMore](GameObject& icon, int id) {
        DressIcon(icon, id, theme, pixels, back);
        if (more) more(icon, id);
    };
}

// One combination's highlight: a glowing frame on each icon and a line through them.
void DrawWinEffect(GameObject& parent, const std::vector<GameObject*>& icons, std::size_t index, float cell) {
    const Color color = LINE_COLORS[index % std::size(LINE_COLORS)];
    // The pieces are placed from the parent's top-left corner, which sits
    // wherever the design area is centred on the canvas.
    const Vec2 corner = parent.transform.LocalToWorld(parent.transform.LocalRect().min);
    // Missing icons are skipped, so the line joins the neighbours on either side of the gap. The
    // differences of world positions are used as local ones, which needs a parent that is neither
    // scaled nor turned.
    std::vector<Vec2> centres;
    for (GameObject* icon : icons) {
        if (icon) centres.push_back(icon->transform.WorldPosition() - corner);
    }
    for (std::size_t i = 1; i < centres.size(); ++i) {
        const Vec2 from = centres[i - 1];
        const Vec2 delta = centres[i] - from;
        GameObject& segment = parent.CreateChild("Line");
        segment.transform.SetAnchors({0, 0});
        // Held by the middle of its left end, so turning it swings it about the icon it starts
        // from.
        segment.transform.pivot = {0, 0.5f};
        segment.transform.localPosition = {from.x, from.y, 0};
        // The length and angle come from the step between two centres: a step of {300, 400} gives
        // a bar 500 long turned by about 53 degrees. A single icon makes no bar.
        segment.transform.SetSize({std::sqrt(delta.x * delta.x + delta.y * delta.y), 12});
        segment.transform.localRotation = std::atan2(delta.y, delta.x) * 180 / 3.14159265f;
        SceneKit::Picture(segment, nullptr, color.WithAlpha(0.85f));
    }
    const float side = cell - 10;
    constexpr float EDGE = 9;
    for (const Vec2 centre : centres) {
        // Frames are created after all the lines, so they cover the lines' joints.
        GameObject& frame = parent.CreateChild("Frame");
        frame.transform.SetAnchors({0, 0});
        frame.transform.localPosition = {centre.x, centre.y, 0};
        frame.transform.SetSize({side, side});
        // Top, bottom, left and right edges, all inside the frame. They overlap in the corners,
        // which does not show because the colour is opaque.
        const Rect bars[] = {{{0, 0}, {side, EDGE}},
                             {{0, side - EDGE}, {side, EDGE}},
                             {{0, 0}, {EDGE, side}},
                             {{side - EDGE, 0}, {EDGE, side}}};
        for (const Rect& bar : bars) SceneKit::Picture(SceneKit::Box(frame, "Edge", bar), nullptr, color);
    }
}
}  // namespace

// Prepares what does not depend on the Slots object. The scene is kept as a plain pointer and must
// outlive the kit. Without a backdrop function the background gets no sprite.
MachineSceneKit::MachineSceneKit(engine::Scene& scene, MachineValues values)
    : _values(std::move(values)), _scene(&scene) {
    _root = &SceneKit::ScreenRoot(scene, "UIInGame");
    SceneKit::Picture(SceneKit::Fill(*_root, "Background"), _values.backdrop ? _values.backdrop() : nullptr);
    SceneKit::SceneServices(scene, true);
    _services = &scene.CreateObject("SlotServices");
    _services->AddComponent<SlotEvents>();
}

// Must come before BuildReels and BuildHud, which write their parts into this object. The kit does
// not own it.
void MachineSceneKit::Adopt(Slots& slots) {
    _slots = &slots;
    slots.imagesToShow = _values.imagesToShow;
}

// The margin that centres the reels: five reels of 200 on a width of 1080 leave 40 on each side.
float MachineSceneKit::ReelsLeft() const {
    return (DESIGN_WIDTH - static_cast<float>(_values.Reels()) * _values.cell) / 2;
}

// Counts reels from 0. With the margin of 40 above, reel 2 of five stands at 40 + 200 * 2.5 = 540,
// the middle. The free spin set lies SET_OFFSET further along the same row.
float MachineSceneKit::ReelCentreX(int reel, bool freeSpinSet) const {
    return (freeSpinSet ? SET_OFFSET : 0) + ReelsLeft() + _values.cell * (static_cast<float>(reel) + 0.5f);
}

// Uses the tallest reel, and shorter ones are centred beside it, so this is the middle of each of
// them.
float MachineSceneKit::ReelsCentreY() const {
    return _values.reelsTop + _values.cell * static_cast<float>(_values.MostRows()) / 2;
}

// Returns the label so that callers can keep it or change its style. Its box is relative to
// `parent`, not to the screen.
engine::Text& MachineSceneKit::Caption(GameObject& parent, const std::string& name, Rect rect, const std::string& text,
                                       int size, Color color) const {
    GameObject& object = SceneKit::Box(parent, name, rect);
    engine::Text& label = SceneKit::Label(object, text, size, color, engine::FontFace::CondensedBold);
    label.style.outlineWidth = 3;
    label.style.outlineColor = _values.outline;
    return label;
}

GameObject& MachineSceneKit::PanelBox(GameObject& parent, const std::string& name, Rect rect, Color top, Color bottom) {
    GameObject& object = SceneKit::Box(parent, name, rect);
    UIArt::PanelImage(object, top, bottom);
    return object;
}

GameObject& MachineSceneKit::WoodPanel(GameObject& parent, const std::string& name, Rect rect) const {
    return PanelBox(parent, name, rect, _values.panelTop, _values.panelBottom);
}

// The box only marks the point the coins come from. Callers get the emitter back and may change
// its speeds, as BuildBigWin does.
engine::ParticleEmitter& MachineSceneKit::Sparkles(GameObject& parent, const std::string& name, Vec2 at, Color from,
                                                   Color to) {
    GameObject& object = SceneKit::Box(parent, name, {at, {10, 10}});
    auto& emitter = object.AddComponent<engine::ParticleEmitter>(7u);
    emitter.texture = UIArt::Coin();
    emitter.rate = 60;
    emitter.speedMin = 400;
    emitter.speedMax = 900;
    emitter.spread = 120;
    // Positive y is down, so the coins fall back. One thrown straight up climbs speed squared /
    // 2200: about 73 units at 400 and 368 at 900.
    emitter.gravity = {0, 1100};
    // Unturned coins: a turned sprite costs the software renderer a textured
    // mesh instead of a copy.
    emitter.startSize = 52;
    emitter.endSize = 30;
    emitter.startColor = from;
    emitter.endColor = to;
    // Runs on real time, so a slowed or stopped game clock does not hold the coins in the air.
    emitter.unscaledTime = true;
    // At 60 a second this cap is reached only if coins live longer than about 2.7 seconds.
    emitter.maxParticles = 160;
    return emitter;
}

// Registers a template for each symbol under the machine's name and the id, such as name + "/3".
// Each template keeps its own copy of the dressing function, so `values` need not outlive the
// call.
void MachineSceneKit::RegisterIcons(engine::Resources& resources, const MachineValues& values) {
    const Reel::Dress dress = DressOf(values);
    for (const int id : SymbolArt::IconIds()) {
        resources.Register(values.name + "/" + std::to_string(id), [id, dress](GameObject& root) {
            // The same 100 units as one icon pitch in a reel's holder, so an icon made from the
            // template fills one cell once the holder scales it.
            root.transform.SetSize({100, 100});
            dress(root, id);
        });
    }
}

// A reel column: masked, its holder scaled so one icon pitch is 100 holder
// units; a reel of fewer rows than the tallest stands centred beside it.
void MachineSceneKit::BuildReel(GameObject& set, int index, ReelController& controller, bool freeSpinSet) {
    const float cell = _values.cell;
    const int rows = _values.rowsPerReel[static_cast<std::size_t>(index)];
    // Half of the missing rows go above the reel: 3 rows beside 5 at a cell of 150 start 150
    // lower.
    const float top = _values.reelsTop + cell * static_cast<float>(_values.MostRows() - rows) / 2;
    GameObject& column =
        SceneKit::Box(set, "Reel" + std::to_string(index),
                      {{ReelsLeft() + cell * static_cast<float>(index), top}, {cell, cell * static_cast<float>(rows)}});
    column.AddComponent<engine::Mask>();
    GameObject& holder = column.CreateChild("CardHandler");
    // The holder's centre is row 1's: rows 0 to rows - 1 stand centred in the column.
    holder.transform.localPosition.y = -cell * static_cast<float>(rows - 3) / 2;
    // Turns the holder's 100 units into a cell: 180 gives a scale of 1.8. The symbols are drawn at
    // the cell's own size in pixels, so they stay sharp.
    holder.transform.localScale = {cell / 100, cell / 100};
    holder.transform.SetSize({100, 100});
    Reel& reel = column.AddComponent<Reel>();
    reel.dress = DressOf(_values);
    reel.SetQuantityViewIcons(rows);
    reel.onStopSound = [] { PlaySound(Sound::ReelStop); };
    (freeSpinSet ? controller.freeSpinReelsList : controller.standardReelsList).emplace_back(reel);
}

// Called once for the standard reels and once for the free spin reels; only x, the colours and the
// list filled differ, so both sets have the same layout.
void MachineSceneKit::BuildReelSet(const std::string& name, float x, ReelController& controller, bool freeSpinSet,
                                   Color frameTop, Color frameBottom) {
    const float cell = _values.cell;
    const float width = cell * static_cast<float>(_values.Reels());
    const float height = cell * static_cast<float>(_values.MostRows());
    GameObject& set = SceneKit::Box(*_row, name, {{x, 0}, {DESIGN_WIDTH, DESIGN_HEIGHT}});
    PanelBox(set, "Frame", {{ReelsLeft() - 24, _values.reelsTop - 24}, {width + 48, height + 48}}, frameTop,
             frameBottom);
    // Drawn over the frame's middle and under the reels, so reelBack also shows above and below a
    // reel with fewer rows.
    GameObject& back = SceneKit::Box(set, "Window", {{ReelsLeft(), _values.reelsTop}, {width, height}});
    SceneKit::Picture(back, nullptr, _values.reelBack);
    // Goes left to right, so a reel's place in the controller's list is its column number.
    for (int i = 0; i < _values.Reels(); ++i) BuildReel(set, i, controller, freeSpinSet);
}

// Creates _design and _row, on which the other steps build, and gives the adopted Slots its reel
// and line controllers.
void MachineSceneKit::BuildReels() {
    // The machine is laid out in design pixels: on a canvas of another shape
    // it stays whole and centred, the backdrop and the shop fill the rest, and
    // the area's mask keeps the reel set waiting beside the screen out of sight.
    _design = &SceneKit::DesignArea(*_root);
    Caption(*_design, "SceneName", {{0, 190}, {DESIGN_WIDTH, 200}}, _values.title, 150, UIArt::GOLD);
    GameObject& area = SceneKit::Box(*_design, "SlotArea", {{0, 0}, {DESIGN_WIDTH, DESIGN_HEIGHT}});
    area.AddComponent<engine::Mask>();
    // Holds both reel sets side by side, so moving this one object swaps them under the mask of
    // SlotArea.
    _row = &SceneKit::Box(area, "AllReels", {{0, 0}, {DESIGN_WIDTH, DESIGN_HEIGHT}});
    // A machine can supply its own controller; it is given the same object the plain one would be
    // added to.
    ReelController& reels =
        _values.addReelController ? _values.addReelController(area) : area.AddComponent<ReelController>();
    reels.onSpinSound = [] { PlaySound(Sound::ReelStart); };
    reels.stopOrder = _values.stopOrder;
    BuildReelSet("StandardReels", 0, reels, false, UIArt::GOLD, UIArt::GOLD_DARK);
    BuildReelSet("FreeSpinReels", SET_OFFSET, reels, true, UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM);
    auto& slide = area.AddComponent<ReelsChangeAnim>();
    slide.allSlotsParrent = *_row;
    // The free spin set stands at SET_OFFSET, so moving the row back by as much brings it to x 0,
    // where the standard set stood.
    slide.screenPos = {-SET_OFFSET, 0};
    _slots->reelController = reels;
    _slots->slotParrent = area;

    // A later sibling of SlotArea, so the effects are drawn over the reels and not cut by their
    // mask.
    GameObject& lines = SceneKit::Fill(*_design, "WinLines");
    LinesController& presenter = lines.AddComponent<LinesController>();
    presenter.reelController = reels;
    // A local copy for the callback below, which then does not depend on the kit still existing.
    const float cell = _values.cell;
    presenter.winEffect = [cell](GameObject& parent, const std::vector<GameObject*>& icons, std::size_t i) {
        DrawWinEffect(parent, icons, i, cell);
    };
    _slots->linesController = presenter;
}

void MachineSceneKit::BuildTopBar(GameObject& hud) {
    WoodPanel(hud, "TopBar", {{0, 0}, {DESIGN_WIDTH, 170}});
    // Icons here are placed by fractions of the hud and captions by design units; the two line up
    // only while the hud fills the design area.
    UIArt::RegionIcon(hud, "CoinIcon", UIArt::Coin(), {0.02f, 0.012f}, {0.09f, 0.07f});
    // One line at any count: the figure shrinks rather than wraps, and its
    // box leaves room for the pulse of a win between the coin and the gem.
    engine::Text& balance = Caption(hud, "Balance", {{165, 30}, {260, 90}}, "", 64, UIArt::GOLD);
    balance.style.wrap = false;
    balance.bestFit = true;
    _ui->balanceTextValue = balance;
    UIArt::RegionIcon(hud, "GemIcon", UIArt::Gem(), {0.46f, 0.012f}, {0.53f, 0.07f});
    _ui->cristalBalanceTextValue = Caption(hud, "Gems", {{580, 30}, {180, 90}}, "", 64, UIArt::MINT);
    GameObject& track = SceneKit::Box(hud, "LevelBar", {{790, 60}, {260, 44}});
    SceneKit::Picture(track, StartArt::BarTrack());
    GameObject& fill = SceneKit::Fill(track, "Fill");
    engine::Image& bar = SceneKit::Picture(fill, StartArt::BarFill(Color::Rgb(0x7CFF6B), Color::Rgb(0x1C8C2E)));
    // A filled image shows only part of itself, so the level's progress can be set without
    // resizing the bar.
    bar.type = engine::Image::Type::Filled;
    _ui->sliderPB = bar;
    _ui->textLevelPB = Caption(hud, "Level", {{790, 104}, {260, 50}}, "", 38);
}

// Three panels in a row with gaps of 20: free spins from 40 to 270, the win from 290 to 790,
// respins from 810 to 1040. All are centred on y 1125, and only the win starts visible.
void MachineSceneKit::BuildWinRow(GameObject& hud) {
    UIInGame& ui = *_ui;
    GameObject& win = PanelBox(hud, "WinPanel", {{290, 1060}, {500, 130}}, _values.outline, Color::Rgb(0x1A0A02));
    ui.WinGO = win;
    Caption(win, "WinCaption", {{0, 4}, {500, 40}}, "WIN", 34, UIArt::LILAC);
    ui.winValueText = Caption(win, "Win", {{0, 40}, {500, 84}}, "", 72, UIArt::GOLD);
    GameObject& free = PanelBox(hud, "FreeSpinsPanel", {{40, 1075}, {230, 100}}, UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM);
    Caption(free, "FreeSpinsCaption", {{0, 4}, {230, 36}}, "FREE SPINS", 30);
    ui.freeSpinsCountText = Caption(free, "FreeSpinsLeft", {{0, 36}, {230, 60}}, "0", 52, UIArt::GOLD);
    // Despite its name this field holds the whole panel, so switching it shows or hides caption
    // and count together; the number is in freeSpinsCountText. The respins below follow the same
    // pattern.
    ui.freeSpinsText = free;
    free.SetActive(false);
    GameObject& respins = PanelBox(hud, "RespinsPanel", {{810, 1075}, {230, 100}}, UIArt::RED_TOP, UIArt::RED_BOTTOM);
    Caption(respins, "RespinsCaption", {{0, 4}, {230, 36}}, "RESPINS", 30);
    ui.reSpinsCount = Caption(respins, "RespinsLeft", {{0, 36}, {230, 60}}, "0", 52, UIArt::GOLD);
    ui.reSpinsText = respins;
    respins.SetActive(false);
}

// Only spin, auto and the two bet buttons get their handlers here; info, lobby and shop are just
// handed to UIInGame. It reads _slots, so Adopt must have run.
void MachineSceneKit::BuildControls(GameObject& hud) {
    UIInGame& ui = *_ui;
    GameObject& betPanel = PanelBox(hud, "BetPanel", {{300, 1240}, {480, 130}}, _values.outline, Color::Rgb(0x1A0A02));
    Caption(betPanel, "BetCaption", {{0, 4}, {480, 40}}, "BET", 34, UIArt::LILAC);
    ui.curreBet = Caption(betPanel, "Bet", {{0, 40}, {480, 84}}, "", 70);
    // Buttons are placed from the hud's top middle, panels from its top left. The 1305 here is the
    // middle of the bet panel, 1240 + 130 / 2, so the three stand level.
    engine::Button& down =
        UIArt::CandyButton(hud, "BetDown", "-", {0.5f, 0}, {150, 130}, UIArt::RED_TOP, UIArt::RED_BOTTOM, {-330, 1305});
    engine::Button& up = UIArt::CandyButton(hud, "BetUp", "+", {0.5f, 0}, {150, 130}, UIArt::GREEN_TOP,
                                            UIArt::GREEN_BOTTOM, {330, 1305});
    engine::Button& spin = UIArt::CandyButton(hud, "Spin", "SPIN", {0.5f, 0}, {420, 230}, UIArt::GREEN_TOP,
                                              UIArt::GREEN_BOTTOM, {0, 1545});
    engine::Button& autoSpin = UIArt::CandyButton(hud, "AutoSpin", "AUTO", {0.5f, 0}, {240, 150}, UIArt::BERRY_TOP,
                                                  UIArt::BERRY_BOTTOM, {-370, 1545});
    engine::Button& paytable = UIArt::CandyButton(hud, "OpenPaytable", "INFO", {0.5f, 0}, {240, 150},
                                                  Color::Rgb(0x5AB8FF), Color::Rgb(0x1A5AB3), {370, 1545});
    ui.addBet = up;
    ui.reduceBet = down;
    ui.spin = spin;
    // The button's own label, kept so that its wording can be changed.
    ui.spinCaption = spin.Owner().GetComponentInChildren<engine::Text>();
    ui.autoBtn = autoSpin;
    ui.autoBtnFace = autoSpin.Owner().GetComponent<engine::Image>();
    ui.infoButton = paytable;
    // Each handler copies this reference and tests it, so a press after the Slots object is gone
    // does nothing.
    engine::Ref<Slots> controller(*_slots);
    spin.onClick.Subscribe([controller] {
        if (controller) controller->SpinButton();
    });
    autoSpin.onClick.Subscribe([controller] {
        if (controller) controller->ClickOnAutoSpinButton();
    });
    up.onClick.Subscribe([controller] {
        if (controller) controller->ChangeBet(true);
    });
    down.onClick.Subscribe([controller] {
        if (controller) controller->ChangeBet(false);
    });
    ui.closeSlot = UIArt::CandyButton(hud, "ReturnToLobby", "LOBBY", {0.5f, 0}, {300, 100}, Color::Rgb(0xC07A2A),
                                      Color::Rgb(0x6A3A0A), {-300, 1780});
    ui.shopButton =
        UIArt::CandyButton(hud, "OpenShop", "SHOP", {0.5f, 0}, {300, 100}, UIArt::GOLD, UIArt::GOLD_DARK, {300, 1780});
}

void MachineSceneKit::BuildHud() {
    GameObject& hud = SceneKit::Fill(*_design, "Hud");
    // Sits on the root and not on the hud, so switching the hud off leaves it running. It must be
    // set before the three builders below, which write their parts through _ui.
    _ui = &_root->AddComponent<UIInGame>();
    _root->AddComponent<NewSlotAnnouncer>();
    _ui->gameUICanvas = hud;
    BuildTopBar(hud);
    BuildWinRow(hud);
    BuildControls(hud);
    // Created last to fly over the panels, and placed near the middle of the win panel. The coins
    // fade out completely.
    _ui->coinsAnimation = Sparkles(hud, "CoinBurst", {540, 1120}, Color::White(), Color::White().WithAlpha(0));
    _slots->gameUIParrent = hud;
}

// The shared shape of the free spins, bonus and bonus win messages, returned hidden. BuildPopups
// finds the child by the name "Panel" and uses it without a check, so that name must stay.
GameObject& MachineSceneKit::TimedPopup(const std::string& name, const std::string& title, Color top, Color bottom) {
    GameObject& popup = SceneKit::Fill(*_design, name);
    GameObject& panel = PanelBox(popup, "Panel", {{90, 640}, {900, 560}}, top, bottom);
    Caption(panel, "Title", {{0, 40}, {900, 160}}, title, 120, UIArt::GOLD);
    popup.SetActive(false);
    return popup;
}

// The big win's celebration in front of the machine: golden rays behind a
// framed panel, the title of the win's tier, the amount counting up large
// and a fountain of coins from the panel's middle flying over it.
void MachineSceneKit::BuildBigWin() {
    UIInGame& ui = *_ui;
    GameObject& big = SceneKit::Fill(*_design, "BigWinPopup");
    // Centred on the same height as the panel: 420 + 500 and 640 + 280 are both 920.
    GameObject& rays = SceneKit::Box(big, "Rays", {{0, 420}, {DESIGN_WIDTH, 1000}});
    SceneKit::Picture(rays, BigWinRays());
    GameObject& panel = PanelBox(big, "Panel", {{90, 640}, {900, 560}}, Color::Rgb(0xB3192B), Color::Rgb(0x4A0010));
    PanelBox(panel, "Band", {{30, 200}, {840, 250}}, Color::Rgb(0x4A0010), Color::Rgb(0x2A0008));
    ui.bigWinTitle = Caption(panel, "Title", {{0, 40}, {900, 160}}, "BIG WIN!", 120, UIArt::GOLD);
    engine::Text& amount = Caption(panel, "BigWinValue", {{20, 215}, {860, 220}}, "", 180, UIArt::GOLD);
    // An amount of any length stays on one line and shrinks to its box instead of wrapping.
    amount.style.wrap = false;
    amount.bestFit = true;
    ui.bigWinValue = amount;
    engine::ParticleEmitter& coins = Sparkles(big, "Coins", {540, 900}, Color::White(), Color::White().WithAlpha(0.3f));
    // Faster than the usual sparkles: one thrown straight up climbs about 223 to 891 units, enough
    // for the quickest to clear the panel.
    coins.speedMin = 700;
    coins.speedMax = 1400;
    coins.spread = 150;
    ui.bigWinParticles = coins;
    big.SetActive(false);
    ui.bigWin = big;
}

// Created after the paytable, so these are drawn over it. Captions are placed inside each popup's
// panel, below the title, which ends at 200.
void MachineSceneKit::BuildPopups() {
    UIInGame& ui = *_ui;
    BuildBigWin();
    GameObject& free = TimedPopup("FreeSpinsPopup", "FREE SPINS", UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM);
    ui.freeSpinsPopupCount =
        Caption(*free.FindChild("Panel"), "FreeSpinsCount", {{0, 220}, {900, 220}}, "", 180, UIArt::GOLD);
    ui.freeSpins = free;
    GameObject& bonus = TimedPopup("BonusGamePopup", "BONUS GAME", Color::Rgb(0x2FA84A), Color::Rgb(0x0A4A1A));
    Caption(*bonus.FindChild("Panel"), "BonusHint", {{0, 260}, {900, 140}}, _values.bonusHint, 70);
    ui.bonusPopup = bonus;
    GameObject& bonusWin = TimedPopup("BonusWinPopup", "BONUS WIN", Color::Rgb(0xC07A2A), Color::Rgb(0x5A2E0E));
    ui.bonusWinText = Caption(*bonusWin.FindChild("Panel"), "BonusWin", {{0, 240}, {900, 200}}, "", 150, UIArt::GOLD);
    ui.bonusWinPopup = bonusWin;
}

// Adds one entry to Info for each symbol shown. _ui->info must already be set, which BuildPaytable
// does before it makes the pages.
void MachineSceneKit::PayRow(GameObject& page, int id, float y) {
    Info& info = *_ui->info;
    info.coefs.emplace_back();
    // Valid only until the next entry is added, since the list may then move; each row takes its
    // own.
    CardCoefes& coef = info.coefs.back();
    GameObject& row = WoodPanel(page, "Pay" + std::to_string(id), {{80, y}, {920, 230}});
    GameObject& icon = SceneKit::Box(row, "Icon", {{20, 20}, {190, 190}});
    SceneKit::Picture(icon, SymbolArt::Card(_values.theme, id, IconPixels()));
    coef.indexCard = id;
    // This order is also that of coefText: place 0 is five of a kind and place 3 is two.
    static const char* const COUNTS[] = {"5x", "4x", "3x", "2x"};
    for (int i = 0; i < 4; ++i) {
        // Columns start at 240, 410, 580 and 750; the last ends at 910, just inside the row's 920.
        // A fifth would not fit.
        GameObject& line =
            SceneKit::Box(row, std::string("Count") + COUNTS[i], {{240 + 170 * static_cast<float>(i), 50}, {160, 130}});
        Caption(line, "Times", {{0, 0}, {160, 50}}, COUNTS[i], 36, UIArt::LILAC);
        coef.coefText.emplace_back(Caption(line, "Pays", {{0, 50}, {160, 70}}, "", 56, UIArt::GOLD));
    }
}

void MachineSceneKit::NotePage(GameObject& row) {
    GameObject& page = SceneKit::Box(row, "Page", {{0, 0}, {DESIGN_WIDTH, 1500}});
    Caption(page, "PageTitle", {{0, 40}, {DESIGN_WIDTH, 100}}, _values.notesTitle, 80, UIArt::GOLD);
    float y = 200;
    for (const MachineValues::Note& note : _values.notes) {
        GameObject& line = WoodPanel(page, "Note" + std::to_string(note.id), {{80, y}, {920, 300}});
        GameObject& icon = SceneKit::Box(line, "Icon", {{20, 55}, {190, 190}});
        SceneKit::Picture(icon, SymbolArt::Card(_values.theme, note.id, IconPixels()));
        engine::Text& label = Caption(line, "Text", {{230, 20}, {670, 260}}, note.text, 44);
        label.bestFit = true;
        // Each note is 300 high with a gap of 40. Three end at 1180; a fourth would end at 1520,
        // past the page's 1500, and be cut by the mask.
        y += 340;
    }
}

// Makes one page for each group of symbols and a last one for the notes. The whole screen is
// hidden only at the end, once Info has all its parts.
void MachineSceneKit::BuildPaytable() {
    GameObject& screen = SceneKit::Fill(*_design, "Paytable");
    SceneKit::Picture(screen, StartArt::ThemeBackground(_values.theme));
    Info& info = screen.AddComponent<Info>();
    // Set before the pages are made, because PayRow reaches Info through _ui.
    _ui->info = info;
    Caption(screen, "PaytableTitle", {{0, 60}, {DESIGN_WIDTH, 120}}, "PAYTABLE", 100, UIArt::GOLD);
    GameObject& viewport = SceneKit::Box(screen, "Pages", {{0, 200}, {DESIGN_WIDTH, 1500}});
    viewport.AddComponent<engine::Mask>();
    GameObject& row = SceneKit::Box(viewport, "Row", {{0, 0}, {DESIGN_WIDTH, 1500}});
    info.contentRect = row;
    for (const std::vector<int>& ids : _values.payPages) {
        // All pages are created at x 0 of the row, which Info holds as contentRect.
        GameObject& page = SceneKit::Box(row, "Page", {{0, 0}, {DESIGN_WIDTH, 1500}});
        // Rows are 230 high, one each 260. The fifth ends at 1310 and a sixth would end at 1570,
        // so a page holds five whole rows.
        for (std::size_t i = 0; i < ids.size(); ++i) PayRow(page, ids[i], 40 + 260 * static_cast<float>(i));
    }
    NotePage(row);
    // The dots stand clear above the buttons' row.
    const std::size_t pages = _values.payPages.size() + 1;
    // Centres the dots: each takes 45, its 30 and a gap of 15, and the 7.5 is half a gap. Four
    // pages on a width of 1080 start at 540 - 90 + 7.5 = 457.5 and end at 622.5.
    const float dotsLeft = DESIGN_WIDTH / 2 - 45 * static_cast<float>(pages) / 2 + 7.5f;
    for (std::size_t i = 0; i < pages; ++i) {
        GameObject& dot =
            SceneKit::Box(screen, "Dot" + std::to_string(i), {{dotsLeft + 45 * static_cast<float>(i), 1650}, {30, 30}});
        SceneKit::Picture(dot, UIArt::Panel(Color::White(), Color::White(), false));
        // Added in the order of the pages, the notes' dot last, so both share one index.
        info.dots.emplace_back(dot);
    }
    info.previous = UIArt::CandyButton(screen, "PreviousPage", "<", {0.5f, 0}, {180, 120}, UIArt::BERRY_TOP,
                                       UIArt::BERRY_BOTTOM, {-330, 1780});
    info.next = UIArt::CandyButton(screen, "NextPage", ">", {0.5f, 0}, {180, 120}, UIArt::BERRY_TOP,
                                   UIArt::BERRY_BOTTOM, {330, 1780});
    info.close = UIArt::CandyButton(screen, "ClosePaytable", "CLOSE", {0.5f, 0}, {360, 120}, UIArt::RED_TOP,
                                    UIArt::RED_BOTTOM, {0, 1780});
    screen.SetActive(false);
}

// Needs both _design and _ui, so it follows BuildReels and BuildHud. Its own order is the
// stacking: popups over the paytable, and the shop over both. The shop hangs on the root, not the
// design area, so it can cover the whole canvas.
void MachineSceneKit::BuildOverlays() {
    BuildPaytable();
    BuildPopups();
    _ui->shop = UITemplates::BuildShop(*_root);
}
