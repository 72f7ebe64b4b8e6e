/*
 * Builds the whole Africa machine in code: backdrop, two reel sets, respin figures, win lines,
 * controls, bonus game, paytable, popups and shop. Each builder creates objects under a given
 * parent and stores references to them in the component that will drive them, chiefly UIInGame,
 * ReelController and SlotsAfrica, so the components must exist before their builders run. Panels
 * that appear on demand are built once and switched off. RegisterTemplates separately supplies the
 * icons and bonus cards that are created by name.
 */
#include "game/slots/themes/africa/AfricaScene.h"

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
#include "game/slots/core/UIInGame.h"
#include "game/slots/themes/africa/AfricaFreespin.h"
#include "game/slots/themes/africa/AfrikaBonusGameCard.h"
#include "game/slots/themes/africa/LionBonusGame.h"
#include "game/slots/themes/africa/LionRespin.h"
#include "game/slots/themes/africa/SlotsAfrica.h"
#include "game/ui/lobby/NewSlotAnnouncer.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

constexpr Theme THEME = Theme::Savanna;
constexpr int REELS = 5;
constexpr int ROWS = 3;
constexpr float CELL = 190;
// Five cells of 190 take 950 of the 1080 design pixels, which leaves 65 on each side.
constexpr float REELS_LEFT = (1080 - REELS * CELL) / 2;
constexpr float REELS_TOP = 420;
constexpr float SET_OFFSET = 1080;  // the free-spin set stands one screen to the right
// An icon is 100 holder units wide and the holder is scaled by 1.9, so its art is drawn at the 190
// pixels it covers.
constexpr int ICON_PIXELS = static_cast<int>(CELL);
// Used for the window behind the reels and handed to the reel cards too, so that both have the
// same ground colour.
const Color REEL_BACK = Color::Rgb(0x2A160A);
const Color LINE_COLORS[] = {Color::Rgb(0xFFD54A), Color::Rgb(0xFF5A5A), Color::Rgb(0x5AD1FF), Color::Rgb(0x7CFF6B),
                             Color::Rgb(0xFF8AF2), Color::Rgb(0xFFA83A), Color::Rgb(0xB08CFF), Color::Rgb(0x3AFFD0)};

// The savanna at sunset at the canvas's own size, opaque: drawn by a plain
// copy, where a small picture stretched over the screen costs a scaled one.
std::shared_ptr<engine::Sprite> Backdrop() {
    // The drawing goes into the cache under this key, so another picture needs a key of its own.
    return engine::ArtCache::Get("africa/backdrop", [] {
        using engine::Paint;
        using engine::Shapes;
        engine::Canvas canvas(1080, 1920);
        canvas.Fill(Shapes::RoundedRect({{0, 0}, {1080, 1920}}, 0),
                    Paint::Linear({0, 0}, {0, 1920}, Color::Rgb(0xF6A04A), Color::Rgb(0x5A2A0E)));
        // The glow fades to zero alpha exactly at the circle's radius, so no hard rim shows
        // against the sky.
        canvas.Fill(
            Shapes::Circle({540, 1000}, 420),
            Paint::Radial({540, 1000}, 420, Color::Rgb(0xFFE08A).WithAlpha(0.55f), Color::Rgb(0xFFE08A).WithAlpha(0)));
        for (int i = 0; i < 14; ++i) {
            // The remainders scatter the stars without a random source, so the picture is the same
            // on each run. For i = 3, x is 1191 % 1080 = 111 and y is 120 + 1893 % 1700 = 313.
            const Vec2 at{static_cast<float>((i * 397) % 1080), static_cast<float>(120 + (i * 631) % 1700)};
            canvas.Fill(Shapes::Star(at, 22, 5, 4), Paint::Solid(Color::Rgb(0xFFF3C4).WithAlpha(0.6f)));
        }
        return canvas.ToSprite();
    });
}

// Puts the text on a child object of its own and returns the Text, so that callers can keep it and
// change it later.
engine::Text& Caption(GameObject& parent, const std::string& name, Rect rect, const std::string& text, int size,
                      Color color = Color::White()) {
    GameObject& object = SceneKit::Box(parent, name, rect);
    engine::Text& label = SceneKit::Label(object, text, size, color, engine::FontFace::CondensedBold);
    label.style.outlineWidth = 3;
    label.style.outlineColor = Color::Rgb(0x3A1A05);
    return label;
}

GameObject& PanelBox(GameObject& parent, const std::string& name, Rect rect, Color top, Color bottom) {
    GameObject& object = SceneKit::Box(parent, name, rect);
    UIArt::PanelImage(object, top, bottom);
    return object;
}

// Works on a fresh icon and on one already dressed: the name and sprite are replaced, while the
// image and animator are added when absent. The reels and the registered templates share it, so an
// icon looks the same whichever way it was made.
void DressIcon(GameObject& icon, int id) {
    icon.SetName(std::to_string(id));
    auto* image = icon.GetComponent<engine::Image>();
    if (!image) image = &icon.AddComponent<engine::Image>();
    image->sprite = SymbolArt::Card(THEME, id, ICON_PIXELS, REEL_BACK);
    if (!icon.GetComponent<engine::Animator>()) {
        auto& animator = icon.AddComponent<engine::Animator>();
        // The clip is mapped together with the new animator, so dressing an icon again does not
        // map it twice.
        animator.Map("Anim", engine::Clip::Pulse(1.12f, 0.5f, 3));
    }
}

// A reel column: masked, its holder scaled so one icon pitch is 100 holder units.
Reel& BuildReel(GameObject& set, int index) {
    // The column is three cells high, 570 pixels; the one at index 2 starts at x = 65 + 380 = 445.
    GameObject& column = SceneKit::Box(set, "Reel" + std::to_string(index),
                                       {{REELS_LEFT + CELL * index, REELS_TOP}, {CELL, CELL * ROWS}});
    // Icons travel through the column, and the mask hides them above and below the three visible
    // rows.
    column.AddComponent<engine::Mask>();
    GameObject& holder = column.CreateChild("CardHandler");
    holder.transform.localScale = {CELL / 100, CELL / 100};
    holder.transform.SetSize({100, 100});
    Reel& reel = column.AddComponent<Reel>();
    reel.dress = &DressIcon;
    reel.SetQuantityViewIcons(ROWS);
    // The audio manager is looked up at each stop instead of being captured, so a scene without
    // one stays silent.
    reel.onStopSound = [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(Sound::ReelStop);
    };
    return reel;
}

// Builds the frame, the window ground and the columns under one object, so that x moves a whole
// set. The reels are appended from left to right, which makes an entry's index in the list its
// column number.
GameObject& BuildReelSet(GameObject& row, const std::string& name, float x, std::vector<engine::Ref<Reel>>& reels,
                         Color frameTop, Color frameBottom) {
    GameObject& set = SceneKit::Box(row, name, {{x, 0}, {1080, 1920}});
    // The frame reaches 24 pixels beyond the window on each side, hence 48 more in width and
    // height.
    PanelBox(set, "Frame", {{REELS_LEFT - 24, REELS_TOP - 24}, {CELL * REELS + 48, CELL * ROWS + 48}}, frameTop,
             frameBottom);
    GameObject& back = SceneKit::Box(set, "Window", {{REELS_LEFT, REELS_TOP}, {CELL * REELS, CELL * ROWS}});
    SceneKit::Picture(back, nullptr, REEL_BACK);
    for (int i = 0; i < REELS; ++i) reels.emplace_back(BuildReel(set, i));
    return set;
}

// One combination's highlight: a glowing frame on each icon and a line through them.
void DrawWinEffect(GameObject& parent, const std::vector<GameObject*>& icons, std::size_t index) {
    // The colours repeat after eight, so the combination at index 8 has the same colour as the one
    // at index 0.
    const Color color = LINE_COLORS[index % std::size(LINE_COLORS)];
    // The pieces are placed from the parent's top-left corner, which sits
    // wherever the design area is centred on the canvas.
    const Vec2 corner = parent.transform.LocalToWorld(parent.transform.LocalRect().min);
    std::vector<Vec2> centres;
    for (GameObject* icon : icons) {
        // A null icon is passed over, and the line then joins its two neighbours directly.
        if (icon) centres.push_back(icon->transform.WorldPosition() - corner);
    }
    // Each segment joins a centre to the one before it, so a single icon gets a frame but no line.
    for (std::size_t i = 1; i < centres.size(); ++i) {
        const Vec2 from = centres[i - 1];
        const Vec2 delta = centres[i] - from;
        GameObject& segment = parent.CreateChild("Line");
        segment.transform.SetAnchors({0, 0});
        // The pivot is in the middle of the left edge, so the bar starts at `from` and turns
        // around that point.
        segment.transform.pivot = {0, 0.5f};
        segment.transform.localPosition = {from.x, from.y, 0};
        segment.transform.SetSize({std::sqrt(delta.x * delta.x + delta.y * delta.y), 12});
        // The rotation is in degrees while atan2 gives radians. A step of (190, 190) makes a bar
        // about 268.7 long, turned by 45 degrees.
        segment.transform.localRotation = std::atan2(delta.y, delta.x) * 180 / 3.14159265f;
        SceneKit::Picture(segment, nullptr, color.WithAlpha(0.85f));
    }
    // A frame of 180 in a cell of 190 leaves 5 pixels on each side, so the frames of neighbouring
    // reels do not touch.
    constexpr float SIDE = CELL - 10;
    constexpr float EDGE = 9;
    for (const Vec2 centre : centres) {
        GameObject& frame = parent.CreateChild("Frame");
        frame.transform.SetAnchors({0, 0});
        frame.transform.localPosition = {centre.x, centre.y, 0};
        frame.transform.SetSize({SIDE, SIDE});
        // The four bars are the top, bottom, left and right edges, measured from the frame's
        // top-left corner.
        const Rect bars[] = {{{0, 0}, {SIDE, EDGE}},
                             {{0, SIDE - EDGE}, {SIDE, EDGE}},
                             {{0, 0}, {EDGE, SIDE}},
                             {{SIDE - EDGE, 0}, {EDGE, SIDE}}};
        for (const Rect& bar : bars) SceneKit::Picture(SceneKit::Box(frame, "Edge", bar), nullptr, color);
    }
}

// Serves the big win's coins, the respin's sparks and the coin burst over the win panel. The three
// share the coin texture and the motion, and differ in place and colours.
engine::ParticleEmitter& Sparkles(GameObject& parent, const std::string& name, Vec2 at, Color from, Color to) {
    GameObject& object = SceneKit::Box(parent, name, {at, {10, 10}});
    auto& emitter = object.AddComponent<engine::ParticleEmitter>(7u);
    emitter.texture = UIArt::Coin();
    emitter.rate = 60;
    emitter.speedMin = 400;
    emitter.speedMax = 900;
    emitter.spread = 120;
    // Positive y points down the screen, so this pulls the coins back down after they fly up.
    emitter.gravity = {0, 1100};
    // Unturned coins: a turned sprite costs the software renderer a textured
    // mesh instead of a copy.
    emitter.startSize = 52;
    emitter.endSize = 30;
    emitter.startColor = from;
    emitter.endColor = to;
    // Runs on real time, so a change of the game's time scale does not slow the coins.
    emitter.unscaledTime = true;
    // Leaves room for several of the 40-coin bursts that UIInGame asks for.
    emitter.maxParticles = 160;
    return emitter;
}

// Makes the full-screen popup that UIInGame's queue later switches on and off. It starts hidden,
// since QueueTimed expects to be the one that shows it.
GameObject& TimedPopup(GameObject& root, const std::string& name, const std::string& title, Color top, Color bottom) {
    GameObject& popup = SceneKit::Fill(root, name);
    // BuildPopups finds this object by the name "Panel" and uses the result without a test, so the
    // name must stay the same in both places.
    GameObject& panel = PanelBox(popup, "Panel", {{90, 640}, {900, 560}}, top, bottom);
    Caption(panel, "Title", {{0, 40}, {900, 160}}, title, 120, UIArt::GOLD);
    popup.SetActive(false);
    return popup;
}

void BuildTopBar(GameObject& hud, UIInGame& ui) {
    PanelBox(hud, "TopBar", {{0, 0}, {1080, 170}}, Color::Rgb(0x5A2E0E), Color::Rgb(0x2A1405));
    // The region is given in fractions of the parent: 0.02 to 0.09 of 1080 is about 22 to 97
    // pixels, just left of the balance text at 110.
    UIArt::RegionIcon(hud, "CoinIcon", UIArt::Coin(), {0.02f, 0.012f}, {0.09f, 0.07f});
    // Left empty here; UIInGame writes the balance, gems and level when it starts.
    ui.balanceTextValue = Caption(hud, "Balance", {{110, 30}, {360, 90}}, "", 64, UIArt::GOLD);
    UIArt::RegionIcon(hud, "GemIcon", UIArt::Gem(), {0.46f, 0.012f}, {0.53f, 0.07f});
    ui.cristalBalanceTextValue = Caption(hud, "Gems", {{580, 30}, {180, 90}}, "", 64, UIArt::MINT);
    GameObject& track = SceneKit::Box(hud, "LevelBar", {{790, 60}, {260, 44}});
    SceneKit::Picture(track, StartArt::BarTrack());
    GameObject& fill = SceneKit::Fill(track, "Fill");
    engine::Image& bar = SceneKit::Picture(fill, StartArt::BarFill(Color::Rgb(0x7CFF6B), Color::Rgb(0x1C8C2E)));
    // UpdateProgressBar sets fillAmount, which takes effect on an image of the filled type.
    bar.type = engine::Image::Type::Filled;
    ui.sliderPB = bar;
    ui.textLevelPB = Caption(hud, "Level", {{790, 104}, {260, 50}}, "", 38);
}

// Builds three panels side by side: free spins from x = 40 to 270, the win from 290 to 790,
// respins from 810 to 1040. The outer two start hidden and the win panel stays on.
void BuildWinRow(GameObject& hud, UIInGame& ui) {
    GameObject& win = PanelBox(hud, "WinPanel", {{290, 1060}, {500, 130}}, Color::Rgb(0x3A1A05), Color::Rgb(0x1A0A02));
    ui.WinGO = win;
    Caption(win, "WinCaption", {{0, 4}, {500, 40}}, "WIN", 34, UIArt::LILAC);
    ui.winValueText = Caption(win, "Win", {{0, 40}, {500, 84}}, "", 72, UIArt::GOLD);
    GameObject& free = PanelBox(hud, "FreeSpinsPanel", {{40, 1075}, {230, 100}}, UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM);
    Caption(free, "FreeSpinsCaption", {{0, 4}, {230, 36}}, "FREE SPINS", 30);
    ui.freeSpinsCountText = Caption(free, "FreeSpinsLeft", {{0, 36}, {230, 60}}, "0", 52, UIArt::GOLD);
    // Despite its name this field holds the whole panel, so hiding it hides the caption and the
    // number too; the number alone is freeSpinsCountText. The respin fields below are split in the
    // same way.
    ui.freeSpinsText = free;
    free.SetActive(false);
    GameObject& respins = PanelBox(hud, "RespinsPanel", {{810, 1075}, {230, 100}}, UIArt::RED_TOP, UIArt::RED_BOTTOM);
    Caption(respins, "RespinsCaption", {{0, 4}, {230, 36}}, "RESPINS", 30);
    ui.reSpinsCount = Caption(respins, "RespinsLeft", {{0, 36}, {230, 60}}, "0", 52, UIArt::GOLD);
    ui.reSpinsText = respins;
    respins.SetActive(false);
}

// Creates the buttons and connects spin, auto-spin and the bet buttons to the slots controller.
// The info, lobby and shop buttons are just stored here, because UIInGame::Start subscribes to
// them; subscribing here as well would run their actions twice.
void BuildControls(GameObject& hud, UIInGame& ui, Slots& slots) {
    GameObject& betPanel =
        PanelBox(hud, "BetPanel", {{300, 1240}, {480, 130}}, Color::Rgb(0x3A1A05), Color::Rgb(0x1A0A02));
    Caption(betPanel, "BetCaption", {{0, 4}, {480, 40}}, "BET", 34, UIArt::LILAC);
    ui.curreBet = Caption(betPanel, "Bet", {{0, 40}, {480, 84}}, "", 70);
    // The button is anchored at the top centre, so x counts from the middle: -330 puts it at 210,
    // and with half its width of 75 it ends at 285, before the bet panel at 300.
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
    // The caption is the Text inside the button; SetSpinButtonSkin rewrites it as the mode
    // changes.
    ui.spinCaption = spin.Owner().GetComponentInChildren<engine::Text>();
    ui.autoBtn = autoSpin;
    // The button's own background image, which SetAutoSpinLook turns grey while auto-spin is on.
    ui.autoBtnFace = autoSpin.Owner().GetComponent<engine::Image>();
    ui.infoButton = paytable;
    // Each handler holds its own copy of this Ref and tests it on a click, so a button that
    // outlives the controller does nothing.
    engine::Ref<Slots> controller(slots);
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

// Builds the four announcements and gives UIInGame both the popup object, to show and hide, and
// the text that it fills in just before showing. The bonus game popup has a fixed text, so nothing
// but the popup itself is stored for it.
void BuildPopups(GameObject& root, UIInGame& ui) {
    GameObject& big = TimedPopup(root, "BigWinPopup", "BIG WIN!", Color::Rgb(0xB3192B), Color::Rgb(0x4A0010));
    ui.bigWinValue = Caption(*big.FindChild("Panel"), "BigWinValue", {{0, 240}, {900, 200}}, "", 150, UIArt::GOLD);
    // A child of the popup, not of the HUD, so the coins are switched off together with it.
    ui.bigWinParticles = Sparkles(big, "Coins", {540, 700}, Color::White(), Color::White().WithAlpha(0.2f));
    ui.bigWin = big;
    GameObject& free = TimedPopup(root, "FreeSpinsPopup", "FREE SPINS", UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM);
    ui.freeSpinsPopupCount =
        Caption(*free.FindChild("Panel"), "FreeSpinsCount", {{0, 220}, {900, 220}}, "", 180, UIArt::GOLD);
    ui.freeSpins = free;
    GameObject& bonus = TimedPopup(root, "BonusGamePopup", "BONUS GAME", Color::Rgb(0x2FA84A), Color::Rgb(0x0A4A1A));
    Caption(*bonus.FindChild("Panel"), "BonusHint", {{0, 260}, {900, 140}}, "Pick the lucky cards!", 70);
    ui.bonusPopup = bonus;
    GameObject& bonusWin = TimedPopup(root, "BonusWinPopup", "BONUS WIN", Color::Rgb(0xC07A2A), Color::Rgb(0x5A2E0E));
    ui.bonusWinText = Caption(*bonusWin.FindChild("Panel"), "BonusWin", {{0, 240}, {900, 200}}, "", 150, UIArt::GOLD);
    ui.bonusWinPopup = bonusWin;
}

// Sets up the figures of the lion respin inside the reel row, so that they move with the reels
// when the row slides. They are built once and hidden, then added to the controller's list of
// respins.
void BuildLionRespin(GameObject& row, Slots& slots) {
    GameObject& object = SceneKit::Box(row, "LionRespin", {{0, 0}, {1080, 1920}});
    LionRespin& respin = object.AddComponent<LionRespin>();
    for (int i = 0; i < REELS; ++i) {
        // Horizontal reel centres for both sets. Reel 2 gives 65 + 190 * 2.5 = 540, the middle of
        // the screen, and 1620 in the free-spin set one screen further right.
        respin.standardReels[static_cast<std::size_t>(i)] = REELS_LEFT + CELL * (i + 0.5f);
        respin.freespinReels[static_cast<std::size_t>(i)] = SET_OFFSET + REELS_LEFT + CELL * (i + 0.5f);
    }
    // The middle of the second row: 420 + 285 = 705.
    const float centreY = REELS_TOP + CELL * 1.5f;
    const auto card = [&object, centreY](const std::string& name, int id) -> GameObject& {
        GameObject& picture = object.CreateChild(name);
        picture.transform.SetAnchors({0, 0});
        picture.transform.localPosition = {0, centreY, 0};
        // Slightly larger than a cell, 199.5 against 190, so the figure covers the symbol it
        // stands on.
        picture.transform.SetSize({CELL * 1.05f, CELL * 1.05f});
        SceneKit::Picture(picture, SymbolArt::Card(THEME, id, ICON_PIXELS));
        return picture;
    };
    respin.Lion = card("Lion", 1);
    respin.Liones = card("Lioness", 2);
    GameObject& wild = card("Wild", 99);
    // The wild is given the x of the centre reel, while the lion and lioness keep x = 0 from the
    // helper.
    wild.transform.localPosition.x = respin.standardReels[2];
    wild.AddComponent<engine::Animator>().Map("Anim", engine::Clip::Pulse(1.25f, 0.5f, 4));
    wild.SetActive(false);
    respin.wild = wild;
    respin.particles =
        Sparkles(object, "Sparks", {respin.standardReels[2], centreY}, UIArt::GOLD, UIArt::GOLD.WithAlpha(0));
    // Switched off once its parts are connected, so no figure shows before a respin begins.
    object.SetActive(false);
    slots.respins.emplace_back(respin);
}

// Builds the card game's screen: a table with the texts and, beside it under the same parent,
// twelve empty places for the cards. The cards themselves come from the template registered under
// CARD_TEMPLATE.
void BuildBonusGame(GameObject& root, Slots& slots) {
    GameObject& game = SceneKit::Fill(root, "LionBonusGame");
    LionBonusGame& bonus = game.AddComponent<LionBonusGame>();
    GameObject& table = SceneKit::Fill(game, "Table");
    SceneKit::Picture(table, StartArt::ThemeBackground(THEME));
    PanelBox(table, "Felt", {{40, 330}, {1000, 1180}}, Color::Rgb(0x1F7A3A), Color::Rgb(0x0A3A1A));
    Caption(table, "BonusTitle", {{0, 180}, {1080, 130}}, "LION'S TREASURE", 100, UIArt::GOLD);
    bonus.tapsText = Caption(table, "Taps", {{60, 1540}, {320, 90}}, "", 56);
    bonus.multiText = Caption(table, "Multi", {{380, 1540}, {320, 90}}, "", 56);
    bonus.savedWinText = Caption(table, "BonusCoins", {{700, 1540}, {340, 90}}, "", 56);
    GameObject& total =
        PanelBox(table, "TotalPanel", {{290, 1650}, {500, 150}}, Color::Rgb(0x3A1A05), Color::Rgb(0x1A0A02));
    bonus.totalWinText = Caption(total, "BonusTotal", {{0, 20}, {500, 110}}, "", 90, UIArt::GOLD);
    for (int i = 0; i < 12; ++i) {
        GameObject& place = game.CreateChild("CardPlace" + std::to_string(i));
        place.transform.SetAnchors({0, 0});
        // Four columns and three rows; the integer division picks the row. Place 6 is column 2,
        // row 1, at x = 200 + 454 = 654 and y = 810. Cards of 200 by 270 leave gaps of 27 and 30.
        place.transform.localPosition = {200 + 227 * static_cast<float>(i % 4), 510 + 300 * static_cast<float>(i / 4),
                                         0};
        bonus.cardPos.emplace_back(place);
    }
    GameObject& over = PanelBox(table, "BonusOver", {{190, 1290}, {700, 170}}, UIArt::RED_TOP, UIArt::RED_BOTTOM);
    Caption(over, "BonusOverText", {{0, 20}, {700, 130}}, "WELL DONE!", 96, UIArt::GOLD);
    over.SetActive(false);
    bonus.overBanner = over;
    bonus.colors = {Color::Rgb(0xFFD54A), Color::Rgb(0x7CFF6B), Color::Rgb(0xFF6AD5)};
    // UI refers to the table alone; the card places are children of the game object and are not
    // covered by switching it.
    bonus.UI = table;
    game.SetActive(false);
    slots.bonusGame = bonus;
}

// Draws one symbol's row and links its four payout texts to `coef`, which must therefore be the
// entry kept in Info. The payout texts stay empty here.
GameObject& PayRow(GameObject& page, CardCoefes& coef, int id, float y) {
    GameObject& row =
        PanelBox(page, "Pay" + std::to_string(id), {{80, y}, {920, 230}}, Color::Rgb(0x5A2E0E), Color::Rgb(0x2A1405));
    GameObject& icon = SceneKit::Box(row, "Icon", {{20, 20}, {190, 190}});
    SceneKit::Picture(icon, SymbolArt::Card(THEME, id, ICON_PIXELS));
    coef.indexCard = id;
    // This order fixes what coefText means: entry 0 is the text for five icons and entry 3 the one
    // for two.
    static const char* const COUNTS[] = {"5x", "4x", "3x", "2x"};
    for (int i = 0; i < 4; ++i) {
        GameObject& line =
            SceneKit::Box(row, std::string("Count") + COUNTS[i], {{240 + 170 * static_cast<float>(i), 50}, {160, 130}});
        Caption(line, "Times", {{0, 0}, {160, 50}}, COUNTS[i], 36, UIArt::LILAC);
        coef.coefText.emplace_back(Caption(line, "Pays", {{0, 50}, {160, 70}}, "", 56, UIArt::GOLD));
    }
    return row;
}

// Lays out one panel per note from top to bottom, in the order given.
void NotePage(GameObject& row, float x, const std::string& title,
              std::initializer_list<std::pair<int, const char*>> notes) {
    GameObject& page = SceneKit::Box(row, "Page", {{x, 0}, {1080, 1500}});
    Caption(page, "PageTitle", {{0, 40}, {1080, 100}}, title, 80, UIArt::GOLD);
    float y = 200;
    for (const auto& [id, text] : notes) {
        GameObject& line = PanelBox(page, "Note" + std::to_string(id), {{80, y}, {920, 300}}, Color::Rgb(0x5A2E0E),
                                    Color::Rgb(0x2A1405));
        GameObject& icon = SceneKit::Box(line, "Icon", {{20, 55}, {190, 190}});
        SceneKit::Picture(icon, SymbolArt::Card(THEME, id, ICON_PIXELS));
        engine::Text& label = Caption(line, "Text", {{230, 20}, {670, 260}}, text, 44);
        // The notes differ in length, so a long one may be drawn smaller to stay inside its box.
        label.bestFit = true;
        // A panel of 300 and a gap of 40. Three notes end at 1180; a fourth would end at 1520,
        // past the page height of 1500, and be cut by the viewport's mask.
        y += 340;
    }
}

// Builds the paytable screen: two pages of payouts and one of feature notes in a masked viewport,
// with dots and buttons below. Info receives the row that holds the pages, and the screen stays
// hidden until the info button shows it.
void BuildPaytable(GameObject& root, UIInGame& ui) {
    GameObject& screen = SceneKit::Fill(root, "Paytable");
    SceneKit::Picture(screen, StartArt::ThemeBackground(THEME));
    Info& info = screen.AddComponent<Info>();
    Caption(screen, "PaytableTitle", {{0, 60}, {1080, 120}}, "PAYTABLE", 100, UIArt::GOLD);
    GameObject& viewport = SceneKit::Box(screen, "Pages", {{0, 200}, {1080, 1500}});
    viewport.AddComponent<engine::Mask>();
    GameObject& row = SceneKit::Box(viewport, "Row", {{0, 0}, {1080, 1500}});
    info.contentRect = row;
    // A zero marks an unused slot and ends its page, so the second page has four rows. Ids start
    // at 1, which keeps 0 free for this.
    const int pages[][5] = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 0}};
    for (int p = 0; p < 2; ++p) {
        GameObject& page = SceneKit::Box(row, "Page", {{0, 0}, {1080, 1500}});
        for (int i = 0; i < 5 && pages[p][i] != 0; ++i) {
            info.coefs.emplace_back();
            // Rows are 230 high at steps of 260, so the fifth one ends at 40 + 1040 + 230 = 1310,
            // within the page.
            PayRow(page, info.coefs.back(), pages[p][i], 40 + 260 * static_cast<float>(i));
        }
    }
    NotePage(row, 0, "FEATURES",
             {{55, "3 or more anywhere award free spins"},
              {77, "3 or more anywhere open the lion's card game"},
              {99,
               "Wild: stands for every picture. The lion and the lioness on mirrored reels walk to the centre and "
               "leave a wild"}});
    // One dot for each of the three pages; adding a page means changing this count too. At steps
    // of 45 the dots span 480 to 600, centred on 540.
    for (int i = 0; i < 3; ++i) {
        GameObject& dot =
            SceneKit::Box(screen, "Dot" + std::to_string(i), {{480 + 45 * static_cast<float>(i), 1700}, {30, 30}});
        SceneKit::Picture(dot, UIArt::Panel(Color::White(), Color::White(), false));
        info.dots.emplace_back(dot);
    }
    info.previous = UIArt::CandyButton(screen, "PreviousPage", "<", {0.5f, 0}, {180, 120}, UIArt::BERRY_TOP,
                                       UIArt::BERRY_BOTTOM, {-330, 1780});
    info.next = UIArt::CandyButton(screen, "NextPage", ">", {0.5f, 0}, {180, 120}, UIArt::BERRY_TOP,
                                   UIArt::BERRY_BOTTOM, {330, 1780});
    info.close = UIArt::CandyButton(screen, "ClosePaytable", "CLOSE", {0.5f, 0}, {360, 120}, UIArt::RED_TOP,
                                    UIArt::RED_BOTTOM, {0, 1780});
    screen.SetActive(false);
    ui.info = info;
}

// Fills in the root of a new bonus card. The card starts near the bottom centre of the design
// area, away from the places set up by BuildBonusGame.
void BuildCard(GameObject& root) {
    root.transform.SetAnchors({0, 0});
    root.transform.localPosition = {540, 1900, 0};
    root.transform.SetSize({200, 270});
    auto& area = root.AddComponent<engine::Image>();
    area.color = Color::Clear();
    AfrikaBonusGameCard& card = root.AddComponent<AfrikaBonusGameCard>();
    // Back and front share this child, so they can be turned or scaled as one without touching the
    // root.
    GameObject& face = SceneKit::Fill(root, "Face");
    GameObject& back = SceneKit::Fill(face, "Back");
    UIArt::PanelImage(back, Color::Rgb(0xC0392B), Color::Rgb(0x5A0A0A));
    GameObject& emblem = SceneKit::Box(back, "Emblem", {{30, 65}, {140, 140}});
    SceneKit::Picture(emblem, SymbolArt::Card(THEME, 1, 140));
    GameObject& front = SceneKit::Fill(face, "Front");
    engine::Image& sprite = UIArt::PanelImage(front, Color::White(), Color::Rgb(0xD0D0D0));
    card.cardText = Caption(front, "Value", {{0, 90}, {200, 90}}, "", 64, Color::Rgb(0x3A1A05));
    // A new card lies face down: the front is hidden and the back is left on.
    front.SetActive(false);
    card.sprite = sprite;
    card.back = back;
}
}  // namespace

// Registers a builder for each symbol and for the bonus card, to be found by name. It has to run
// before anything asks for these names.
void AfricaScene::RegisterTemplates(engine::Resources& resources) {
    for (const int id : SymbolArt::IconIds()) {
        // The key is the scene's name, a slash and the id. The id is captured by value, because
        // the builder runs after the loop has moved on.
        resources.Register(std::string(NAME) + "/" + std::to_string(id), [id](GameObject& root) {
            // The same 100 units as the icon pitch of a reel's holder, so neighbouring icons meet
            // without a gap.
            root.transform.SetSize({100, 100});
            DressIcon(root, id);
        });
    }
    resources.Register(LionBonusGame::CARD_TEMPLATE, &BuildCard);
}

// Creates the controller first and then hands it to the builders that need it. The services sit on
// an object of their own, while the visible parts hang under the screen root.
void AfricaScene::Build(engine::Scene& scene) {
    GameObject& root = SceneKit::ScreenRoot(scene, "UIInGame");
    SceneKit::Picture(SceneKit::Fill(root, "Background"), Backdrop());
    SceneKit::SceneServices(scene, true);
    GameObject& services = scene.CreateObject("SlotServices");
    services.AddComponent<SlotEvents>();
    SlotsAfrica& slots = services.AddComponent<SlotsAfrica>();
    services.AddComponent<AfricaFreespin>();
    // The controller keeps a reference to the component added on the line above, so that free
    // spins are announced in Africa's way.
    slots.freespinLogic = *services.GetComponent<AfricaFreespin>();

    // The machine is laid out in design pixels: on a canvas of another shape
    // it stays whole and centred, the backdrop and the shop fill the rest, and
    // the area's mask keeps the reel set waiting beside the screen out of sight.
    GameObject& design = SceneKit::DesignArea(root);
    Caption(design, "SceneName", {{0, 190}, {1080, 200}}, "Africa", 150, UIArt::GOLD);
    GameObject& area = SceneKit::Box(design, "SlotArea", {{0, 0}, {1080, 1920}});
    area.AddComponent<engine::Mask>();
    GameObject& row = SceneKit::Box(area, "AllReels", {{0, 0}, {1080, 1920}});
    ReelController& reels = area.AddComponent<ReelController>();
    reels.onSpinSound = [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(Sound::ReelStart);
    };
    BuildReelSet(row, "StandardReels", 0, reels.standardReelsList, UIArt::GOLD, UIArt::GOLD_DARK);
    // The second set uses the same reel positions moved by 1080, and fills its own list in the
    // reel controller.
    BuildReelSet(row, "FreeSpinReels", SET_OFFSET, reels.freeSpinReelsList, UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM);
    BuildLionRespin(row, slots);
    auto& slide = area.AddComponent<ReelsChangeAnim>();
    slide.allSlotsParrent = row;
    // Moving the row by -1080 brings the free-spin set from x = 1080 to 0 and takes the standard
    // set off the left side.
    slide.screenPos = {-SET_OFFSET, 0};
    slots.reelController = reels;
    slots.slotParrent = area;

    GameObject& lines = SceneKit::Fill(design, "WinLines");
    LinesController& presenter = lines.AddComponent<LinesController>();
    presenter.reelController = reels;
    // The presenter calls this function for the highlights, so their look can change without
    // touching the presenter.
    presenter.winEffect = &DrawWinEffect;
    slots.linesController = presenter;

    GameObject& hud = SceneKit::Fill(design, "Hud");
    // The component sits on the root and not on the HUD, so OpenGameUI can scale the HUD alone and
    // leave the reels and backdrop still.
    UIInGame& ui = root.AddComponent<UIInGame>();
    root.AddComponent<NewSlotAnnouncer>();
    ui.gameUICanvas = hud;
    BuildTopBar(hud, ui);
    BuildWinRow(hud, ui);
    BuildControls(hud, ui, slots);
    // Placed over the win panel, whose centre is at (540, 1125), so the coins seem to spring from
    // the win being counted.
    ui.coinsAnimation = Sparkles(hud, "CoinBurst", {540, 1120}, Color::White(), Color::White().WithAlpha(0));
    slots.gameUIParrent = hud;
    BuildBonusGame(design, slots);
    BuildPaytable(design, ui);
    BuildPopups(design, ui);
    // Built under the root and not the design area, so its size follows the canvas.
    ui.shop = UITemplates::BuildShop(root);
}
