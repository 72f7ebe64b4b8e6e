/*
 * Builds the mask game's screen in code and hands its parts to a CarnivalBonusGame. Build makes
 * the component on an inactive object, then Counters, Board, Tray and Effects each add their
 * objects under one screen and store them in the game's fields. The game finds some parts by child
 * order and by animator names, so those have to match what its routines ask for. Positions are in
 * the design's units, with y growing downwards.
 */
#include "game/slots/themes/carnival/CarnivalBonusScreen.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UIArt.h"
#include "game/slots/bonus/BonusScreenKit.h"
#include "game/slots/themes/carnival/CarnivalBonusArt.h"
#include "game/slots/themes/carnival/CarnivalBonusGame.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr int COLUMNS = 4;
constexpr float BOARD_SCALE = 1.2f;
// Wider than an opened button, which grows from 150 to 190, so neighbours keep a gap of 20 units.
constexpr float PITCH = 210;  // between button centres, in board units
// The middle of CarnivalBonusArt::BOARD_FRAME: 40 + 1000 / 2 and 560 + 800 / 2. Move both
// together, or the buttons leave the felt.
constexpr Vec2 BOARD_CENTRE{540, 960};
constexpr Vec2 TRAY_CENTRE{540, 1560};
// Puts the places at x 317 and 763. A mask 150 wide on the left one ends at 392, clear of the
// stone, which begins at 460.
constexpr float TRAY_PLACE_X = 223;  // each place's distance from the tray's centre
// Lies over the number in the taps panel; the trails, the sparkle and the "+1" all aim for it.
constexpr Vec2 TAPS_POINT{250, 470};
const Color INK = Color::Rgb(0x1A0626);

engine::Image& Panel(GameObject& parent, const std::string& name, engine::Rect rect) {
    GameObject& object = SceneKit::Box(parent, name, rect);
    return UIArt::PanelImage(object, Color::Rgb(0x4A148C), Color::Rgb(0x1A0033));
}

// Makes an emitter with the look shared by the burst and the trails. A rate of 0 leaves it to
// Burst alone.
engine::ParticleEmitter& Sparkles(GameObject& parent, const std::string& name, Vec2 at, float rate) {
    GameObject& object = BonusScreenKit::Centred(parent, name, at, {10, 10});
    auto& emitter = object.AddComponent<engine::ParticleEmitter>(11u);
    emitter.texture = CarnivalBonusArt::Sparkle();
    emitter.rate = rate;
    emitter.speedMin = 60;
    emitter.speedMax = 260;
    emitter.gravity = {0, 120};
    emitter.lifetimeMin = 0.4f;
    emitter.lifetimeMax = 0.9f;
    emitter.startSize = 40;
    emitter.endSize = 6;
    emitter.startColor = Color::Rgb(0xFFF6C0);
    emitter.endColor = Color::Rgb(0xFF4081).WithAlpha(0);
    // Enough for a trail: 90 a second living at most 0.9 seconds is about 81 at a time.
    emitter.maxParticles = 120;
    return emitter;
}

// The "3" and the empty total are only what stands there until SetupGame writes its own values.
void Counters(GameObject& root, CarnivalBonusGame& game) {
    GameObject& banner = SceneKit::Box(root, "Banner", {CarnivalBonusArt::BANNER_AT, {1000, 220}});
    BonusScreenKit::Caption(banner, "BonusTitle", {{100, 40}, {800, 120}}, "MASK CARNIVAL", 84, UIArt::GOLD);
    engine::Image& taps = Panel(root, "TapsPanel", {{70, 350}, {360, 170}});
    BonusScreenKit::Caption(taps.Owner(), "TapsCaption", {{0, 10}, {360, 50}}, "TAPS LEFT", 40, UIArt::LILAC);
    game.textTapsCounter = BonusScreenKit::Caption(taps.Owner(), "Taps", {{0, 60}, {360, 100}}, "3", 88, UIArt::GOLD);
    engine::Image& total = Panel(root, "TotalPanel", {{470, 350}, {540, 170}});
    BonusScreenKit::Caption(total.Owner(), "TotalCaption", {{0, 10}, {540, 50}}, "TOTAL WIN", 40, UIArt::LILAC);
    game.textWin = BonusScreenKit::Caption(total.Owner(), "BonusTotal", {{0, 60}, {540, 100}}, "", 88, UIArt::GOLD);
}

// Builds one face-down button. The wild's animation has to be made before the points, because the
// game takes them as child 0 and child 1.
GameObject& MaskButton(GameObject& board, int index) {
    // Centres the four columns on 0 and puts the second row at 0. Index 5 is column 1, row 1: (1 -
    // 1.5) * 210 = -105 across and 0 down.
    const Vec2 centre{(static_cast<float>(index % COLUMNS) - (COLUMNS - 1) / 2.0f) * PITCH,
                      (static_cast<float>(index / COLUMNS) - 1) * PITCH};
    GameObject& object = board.CreateChild("BonusCard" + std::to_string(index));
    object.transform.localPosition = {centre.x, centre.y, 0};
    object.transform.SetSize(CarnivalBonusGame::BUTTON_SIZE);
    SceneKit::Picture(object, CarnivalBonusArt::ButtonBack());
    object.AddComponent<engine::Button>();
    GameObject& wild = SceneKit::Fill(object, "WildAnimation");
    SceneKit::Picture(wild, CarnivalBonusArt::Glow(TypeMask::WILD));
    auto& animator = wild.AddComponent<engine::Animator>();
    // WildAnimation and StopWildAnimation use these three names; a renamed one would no longer
    // reach its clip.
    animator.Map("Anim", engine::Clip::Pulse(1.25f, 0.5f, 8));
    animator.MapBool("Looping", engine::Clip::Glow(0.55f, 0.5f));
    animator.Map("Stop", engine::Clip::Stop());
    wild.SetActive(false);
    // The points sit on the button's lower edge, whatever its size.
    GameObject& points = object.CreateChild("Points");
    points.transform.anchorMin = {0, 1};
    points.transform.anchorMax = {1, 1};
    points.transform.sizeDelta = {40, 64};
    GameObject& label = SceneKit::Fill(points, "Value");
    engine::Text& text =
        SceneKit::Label(label, "", 50, CarnivalBonusGame::POINTS_COLOR, engine::FontFace::CondensedBold);
    text.style.outlineWidth = 4;
    text.style.outlineColor = Color::White();
    // The label is hidden and not its parent, since ShowPoints switches on the label's object
    // alone.
    label.SetActive(false);
    return object;
}

void Board(GameObject& root, CarnivalBonusGame& game) {
    GameObject& board = BonusScreenKit::Centred(root, "Board", BOARD_CENTRE, {0, 0});
    board.transform.localScale = {BOARD_SCALE, BOARD_SCALE};
    GameObject& buttons = board.CreateChild("Buttons");
    // Sits on the container itself, where Reveal looks for the animator to trigger "Play".
    buttons.AddComponent<engine::Animator>().Map("Play", engine::Clip::Pulse(1.04f, 0.3f, 1));
    // Nothing but buttons may go into this container: Awake and ResetBoard walk through all its
    // children.
    for (int i = 0; i < CarnivalBonusScreen::BUTTONS; ++i) MaskButton(buttons, i);
    game.buttonsContainer = buttons;
}

// Builds the tray around one centre. The two places have no size, as the game reads only their
// positions.
void Tray(GameObject& root, CarnivalBonusGame& game) {
    GameObject& back = BonusScreenKit::Centred(root, "TrayBack", TRAY_CENTRE, {900, 300});
    game.background = SceneKit::Picture(back, CarnivalBonusArt::TrayBack(BottomPanel::Back::DEFAULT, false));
    GameObject& glow = BonusScreenKit::Centred(root, "StoneGlow", TRAY_CENTRE, {240, 240});
    // Visible as built; HideEffects switches it off in Awake, and a won pair switches it on.
    game.glowColorStone = SceneKit::Picture(glow, CarnivalBonusArt::StoneGlow());
    GameObject& stone = BonusScreenKit::Centred(root, "Stone", TRAY_CENTRE, {160, 160});
    game.colorStone = SceneKit::Picture(stone, CarnivalBonusArt::Stone());
    game.leftPlace = BonusScreenKit::Centred(root, "TrayLeft", TRAY_CENTRE - Vec2{TRAY_PLACE_X, 0}, {0, 0});
    game.rightPlace = BonusScreenKit::Centred(root, "TrayRight", TRAY_CENTRE + Vec2{TRAY_PLACE_X, 0}, {0, 0});
    game.bottomContainer = SceneKit::Fill(root, "TrayMasks");
    BonusScreenKit::Caption(root, "TrayHint", {{60, 1730}, {960, 90}}, "MORETTA + BAUTA = ONE MORE TAP!", 46,
                            Color::Rgb(0xFFF0F6));
}

// Makes what flies over the board. The "+1" and the flying points are built active and are hidden
// by HideEffects in Awake.
void Effects(GameObject& root, CarnivalBonusGame& game) {
    GameObject& point = BonusScreenKit::Centred(root, "TapsPoint", TAPS_POINT, {0, 0});
    game.tapsPoint = point;
    engine::ParticleEmitter& tiny = Sparkles(point, "TinySparkle", {0, 0}, 0);
    tiny.speedMax = 520;
    game.tinySparkle = tiny;
    game.leftTrace = Sparkles(root, "SparkleTraceLeft", TRAY_CENTRE, 90);
    game.rightTrace = Sparkles(root, "SparkleTraceRight", TRAY_CENTRE, 90);
    // Starts with its top at -90, above the screen. PairReward moves it down by 500, to 410
    // through 540, which is over the tap counter.
    game.plusOne = BonusScreenKit::Caption(root, "PlusOne", {{TAPS_POINT.x - 120, TAPS_POINT.y - 560}, {240, 130}},
                                           "+1", 120, UIArt::GOLD)
                       .Owner();
    game.tempTextWin = BonusScreenKit::Caption(root, "FlyingPoints", {{0, 0}, {360, 110}}, "", 90, UIArt::GOLD);
    game.tempTextWin->style.outlineColor = INK;
    // Placed by its centre, where a tapped button's centre is.
    game.tempTextWin->Owner().transform.pivot = {0.5f, 0.5f};
}

}  // namespace

// Returns the game with its object still inactive; CarnivalBonusGame::Open switches it on.
CarnivalBonusGame& CarnivalBonusScreen::Build(GameObject& design) {
    GameObject& object = SceneKit::Fill(design, "CarnivalBonusGame");
    // Set before the component is added, because Awake needs the buttons and the "+1" that are
    // only made below.
    object.SetActive(false);
    CarnivalBonusGame& game = object.AddComponent<CarnivalBonusGame>();
    GameObject& screen = SceneKit::Fill(object, "Screen");
    SceneKit::Picture(screen, CarnivalBonusArt::Backdrop());
    BonusScreenKit::CoverBeyond(screen, CarnivalBonusArt::BACKDROP_TOP, CarnivalBonusArt::BACKDROP_BOTTOM);
    Counters(screen, game);
    Board(screen, game);
    Tray(screen, game);
    Effects(screen, game);
    // A child of the game's object, so the picture can be switched apart from the object that
    // carries the component.
    game.uiBonusGame = screen;
    return game;
}
