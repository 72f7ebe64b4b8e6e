/*
 * Builds a showcase screen out of generated art, with coordinates written for a 1080 by 1920
 * layout. Small helpers place an object by its top-left rect and attach an image or a text to it,
 * and the Build functions combine them into the HUD, reels, symbol sheet, text samples, controls
 * and particles. Gallery::Build runs these in turn, and Register hands the scene manager a lambda
 * that does so with its own copy of the options. Values such as the balance and the bet are fixed
 * sample text, and the buttons are pictures with captions.
 */
#include "game/scenes/Gallery.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/art/ArtKit.h"
#include "engine/art/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Text.h"
#include "game/art/SymbolArt.h"
#include "game/art/ThemeArt.h"
#include "game/scenes/GalleryReel.h"

using engine::ArtKit;
using engine::Color;
using engine::FontFace;
using engine::GameObject;
using engine::HorizontalAlign;
using engine::Image;
using engine::Mask;
using engine::Palette;
using engine::ParticleEmitter;
using engine::Rect;
using engine::Scene;
using engine::SceneManager;
using engine::Sprite;
using engine::Text;
using engine::Vec2;

namespace {

constexpr int CELL = 180;
constexpr int ROWS = 4;
constexpr int REELS = 5;
// Centres the reels on the 1080-wide screen: (1080 - 5 * 180) / 2 = 90.
constexpr float REELS_LEFT = 90;
constexpr float REELS_TOP = 320;
constexpr int TILE = 66;
// GalleryReel multiplies this by the frame time; 2400 is a little over 13 cell heights.
constexpr float SPIN_SPEED = 2400;

const Color GOLD = Color::Rgb(0xFFD54F);
const Color DEEP = Color::Rgb(0x2A0845);

// Ids shown on each reel, top row first; 0 leaves the cell to a tall picture.
constexpr std::array<std::array<int, ROWS>, REELS> REEL_IDS{{
    {3, 99, 12, 4},
    {5, 1, 55, 11},
    {0, 0, 3, 10},
    {77, 2, 6, 9},
    {1, 7, 99, 8},
}};
// Same order as REEL_IDS and ALL_THEMES, since one reel index reads all three.
const char* const REEL_TITLES[REELS] = {"SAVANNA", "NORTH SEA", "SEASONS", "CARNIVAL", "HEAVEN & HELL"};

// Creates a child of parent, or an object directly in the scene when parent is null. With anchors
// and pivot both at (0, 0), rect.min is the distance from the parent's top-left corner to the
// object's own, so callers can work in plain top-left coordinates with y growing downwards.
GameObject& Place(GameObject* parent, Scene& scene, const char* name, Rect rect) {
    GameObject& object = parent ? parent->CreateChild(name) : scene.CreateObject(name);
    object.transform.SetAnchors({0, 0});
    object.transform.pivot = {0, 0};
    object.transform.localPosition = {rect.min.x, rect.min.y, 0};
    object.transform.SetSize(rect.size);
    return object;
}

// Returns the new image so that callers can set its fill fields afterwards, as the level bar, the
// tall picture and the spin glow do.
Image& AddImage(GameObject& object, std::shared_ptr<const Sprite> sprite, Image::Type type = Image::Type::Simple) {
    Image& image = object.AddComponent<Image>(std::move(sprite));
    image.type = type;
    return image;
}

// The outline colour is fixed here and callers choose only the width. Shadow, alignment and
// wrapping are left to the caller through the returned reference.
Text& AddText(GameObject& object, const std::string& value, int size, FontFace face, Color color, int outline = 0) {
    Text& text = object.AddComponent<Text>(value, size);
    text.color = color;
    text.style.face = face;
    text.style.outlineWidth = outline;
    text.style.outlineColor = Color::Rgb(0x1A0A00);
    return text;
}

void Label(GameObject* parent, Scene& scene, const char* name, Rect rect, const std::string& value, int size,
           Color color = Color::White(), int outline = 3, FontFace face = FontFace::CondensedBold) {
    Text& text = AddText(Place(parent, scene, name, rect), value, size, face, color, outline);
    // Wrapping goes off together with turning best fit on, so a long caption is handled by its
    // size and not by a line break.
    text.style.wrap = false;
    text.bestFit = true;
}

// The caption is a child that covers the whole button, and its rect starts at (0, 0) because child
// positions count from the button's corner. The art does not depend on the rect; the sliced image
// type fits it to the button's size.
void PillButton(Scene& scene, GameObject* parent, const char* name, Rect rect, Color base, const std::string& caption,
                int size) {
    GameObject& button = Place(parent, scene, name, rect);
    AddImage(button, ArtKit::Button(base, 64), Image::Type::Sliced);
    Label(&button, scene, "Caption", {{0, 0}, rect.size}, caption, size);
}

// Only the rect's width reaches the art, so the rect should be square, as in the calls below (100
// by 100, 72 by 72, 220 by 220).
void RoundButton(Scene& scene, GameObject* parent, const char* name, Rect rect, Color base, const std::string& caption,
                 int size) {
    GameObject& button = Place(parent, scene, name, rect);
    AddImage(button, ArtKit::RoundButton(base, static_cast<int>(rect.size.x)));
    Label(&button, scene, "Caption", {{0, 0}, rect.size}, caption, size);
}

// Children use coordinates local to their parent: Balance at (135, 22) in a HUD at (20, 20) lands
// at (155, 42) on the screen.
void BuildHud(Scene& scene) {
    const Palette& palette = ThemeArt::Of(Theme::Carnival).palette;
    GameObject& hud = Place(nullptr, scene, "Hud", {{20, 20}, {1040, 130}});
    AddImage(hud, ArtKit::Panel(palette, 40), Image::Type::Sliced);
    RoundButton(scene, &hud, "ToLobby", {{18, 15}, {100, 100}}, Color::Rgb(0x00BFA5), "\u2630", 50);

    GameObject& balance = Place(&hud, scene, "Balance", {{135, 22}, {360, 86}});
    AddImage(balance, ArtKit::Panel(ThemeArt::Of(Theme::NorthernSea).palette, 28), Image::Type::Sliced);
    AddImage(Place(&balance, scene, "Coin", {{8, 8}, {70, 70}}), ArtKit::Coin(70));
    Label(&balance, scene, "BalanceValue", {{80, 0}, {270, 86}}, "1 250 000", 50, GOLD, 3);

    GameObject& level = Place(&hud, scene, "Level", {{510, 22}, {350, 86}});
    AddImage(level, ArtKit::Panel(ThemeArt::Of(Theme::NorthernSea).palette, 28), Image::Type::Sliced);
    Image& fill = AddImage(Place(&level, scene, "LevelBar", {{14, 48}, {322, 26}}),
                           ArtKit::Bar(Color::Rgb(0x00E676), 322, 26), Image::Type::Filled);
    // Shows 62 percent of the bar, about 200 of its 322 units.
    fill.fillAmount = 0.62f;
    Label(&level, scene, "LevelValue", {{14, 4}, {322, 44}}, "LEVEL 12", 34, Color::White(), 3);

    GameObject& gems = Place(&hud, scene, "Gems", {{875, 22}, {150, 86}});
    AddImage(gems, ArtKit::Button(Color::Rgb(0xD500F9), 64), Image::Type::Sliced);
    Label(&gems, scene, "GemsValue", {{0, 0}, {150, 86}}, "\u2666 85", 42, Color::White(), 3);

    // Placed in the scene and not in the HUD, so these are screen coordinates, and the full 1080
    // width is available to the text.
    GameObject& title = Place(nullptr, scene, "Title", {{0, 158}, {1080, 110}});
    Text& text = AddText(title, "MEGA SLOTS", 96, FontFace::CondensedBold, GOLD, 5);
    text.style.shadowColor = Color::Black().WithAlpha(0.6f);
    text.style.shadowOffset = {6, 8};
}

// Mixes the dark base with 55 percent of the theme's lower background colour. The cards and the
// tall picture of a reel must both be drawn on this colour, or seams would show between them.
Color ReelColour(Theme theme) { return Color::Lerp(DEEP, ThemeArt::Of(theme).palette.backgroundBottom, 0.55f); }

// Cells fill the reel's pitch and sit on its colour, so they draw opaque and
// the reel needs no background of its own.
void BuildCell(Scene& scene, GameObject& strip, Theme theme, int id, int row) {
    if (id == 0) return;
    // The row counts from the top of the strip, whose row 0 is the spare cell, so row r of the
    // window is row r + 1 here.
    GameObject& cell = Place(&strip, scene, "Cell", {{0, static_cast<float>(row * CELL)}, {CELL, CELL}});
    AddImage(cell, SymbolArt::Card(theme, id, CELL, ReelColour(theme)));
}

// Nests window, column and strip. The window and each column carry a mask and stay still, while
// the strip inside a column is what moves. The win line, the rim and the titles are made outside
// the window, so its masks do not clip them.
void BuildReels(Scene& scene, const GalleryOptions& options) {
    const Palette& palette = ThemeArt::Of(Theme::Carnival).palette;
    const float width = REELS * CELL, height = ROWS * CELL;
    // Reaches 30 units past the window on each side: 960 by 780 at (60, 290) around 900 by 720 at
    // (90, 320).
    GameObject& frame =
        Place(nullptr, scene, "ReelFrame", {{REELS_LEFT - 30, REELS_TOP - 30}, {width + 60, height + 60}});

    GameObject& window = Place(nullptr, scene, "ReelWindow", {{REELS_LEFT, REELS_TOP}, {width, height}});
    window.AddComponent<Mask>();
    for (int reel = 0; reel < REELS; ++reel) {
        // Needs at least REELS themes in ALL_THEMES.
        const Theme theme = ALL_THEMES[static_cast<std::size_t>(reel)];
        GameObject& column = Place(&window, scene, "Reel", {{static_cast<float>(reel * CELL), 0}, {CELL, height}});
        column.AddComponent<Mask>();
        // One cell above the window, so a spinning strip never shows a gap.
        GameObject& strip = Place(&column, scene, "Strip", {{0, -CELL}, {CELL, (ROWS + 1) * CELL}});
        // Gives the spare top cell the ids 4, 5, 6, 4, 5 across the five reels.
        BuildCell(scene, strip, theme, 4 + reel % 3, 0);
        for (int row = 0; row < ROWS; ++row)
            BuildCell(scene, strip, theme, REEL_IDS[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)],
                      row + 1);
        // Reel 2 has id 0 in its first two rows, and this picture fills that hole. It is four
        // cells (720) tall and starts at the window's top row; filled to half from the top it
        // shows 360 units, exactly two cells. Changing the fill amount means changing the zeros in
        // REEL_IDS as well.
        if (reel == 2) {
            GameObject& tall = Place(&strip, scene, "TallCharacter", {{0, CELL}, {CELL, ROWS * CELL}});
            Image& picture =
                AddImage(tall, SymbolArt::TallPicture(theme, 1, CELL, ROWS, ReelColour(theme)), Image::Type::Filled);
            picture.fillMethod = Image::FillMethod::Vertical;
            picture.fillOrigin = Image::FillOrigin::Top;
            picture.fillAmount = 0.5f;
        }
        // GalleryReel rewrites the strip's y on each update, moving it between -CELL and 0.
        // Without it the strip rests at -CELL, which keeps the spare cell above the window.
        if (options.spinning)
            strip.AddComponent<GalleryReel>(static_cast<float>(CELL), SPIN_SPEED);
        else
            strip.transform.localPosition.y = -CELL;
    }

    // A win line through the middle rows.
    const std::array<int, REELS> lineRows{1, 2, 1, 2, 1};
    // Finds the middle of the line's cell on a reel in screen units: reel 0 with row 1 gives (90 +
    // 90, 320 + 270) = (180, 590).
    const auto centreOf = [&](int reel) {
        return Vec2{REELS_LEFT + (static_cast<float>(reel) + 0.5f) * CELL,
                    REELS_TOP + (static_cast<float>(lineRows[static_cast<std::size_t>(reel)]) + 0.5f) * CELL};
    };
    // Joins neighbouring reels, so five reels make four segments.
    for (int reel = 0; reel + 1 < REELS; ++reel) {
        Vec2 origin;
        // Line also sets origin, which is used as the picture's top-left corner. The object takes
        // the sprite's own size, so the line is not scaled away from the two centres.
        auto line = ArtKit::Line(centreOf(reel), centreOf(reel + 1), 10, Color::Rgb(0xFFEA00), origin);
        const Vec2 size{static_cast<float>(line->Width()), static_cast<float>(line->Height())};
        AddImage(Place(nullptr, scene, "WinLine", {origin, size}), line);
    }
    AddImage(Place(&frame, scene, "Rim", {{0, 0}, frame.transform.Size()}), ArtKit::Frame(palette, 32),
             Image::Type::Sliced);
    for (int reel = 0; reel < REELS; ++reel) {
        Label(nullptr, scene, "ReelTitle",
              {{REELS_LEFT + static_cast<float>(reel * CELL), REELS_TOP + height + 32}, {CELL, 34}}, REEL_TITLES[reel],
              26, ThemeArt::Of(ALL_THEMES[static_cast<std::size_t>(reel)]).palette.rimLight, 2);
    }
}

// Draws one row per theme and one column per symbol id, centred by the number of ids. With 10 ids,
// for example, the tiles take 10 * 68 = 680 units and start at x = (1080 - 680) / 2 = 200.
void BuildSymbolSheet(Scene& scene) {
    const float top = REELS_TOP + ROWS * CELL + 78;
    const auto& ids = SymbolArt::IconIds();
    const float left = (1080.0f - static_cast<float>(ids.size()) * (TILE + 2)) * 0.5f;
    // The 5 in the height stands for the rows, while the loop below runs over ALL_THEMES; the two
    // must agree for the panel to fit the tiles.
    GameObject& sheet =
        Place(nullptr, scene, "SymbolSheet",
              {{left - 12, top - 10}, {static_cast<float>(ids.size()) * (TILE + 2) + 22, 5 * (TILE + 6) + 16}});
    AddImage(sheet, ArtKit::Panel(ThemeArt::Of(Theme::Carnival).palette, 24), Image::Type::Sliced);
    for (std::size_t row = 0; row < ALL_THEMES.size(); ++row) {
        for (std::size_t column = 0; column < ids.size(); ++column) {
            GameObject& tile =
                Place(&sheet, scene, "Tile",
                      {{12 + static_cast<float>(column) * (TILE + 2), 10 + static_cast<float>(row) * (TILE + 6)},
                       {TILE, TILE}});
            AddImage(tile, SymbolArt::Card(ALL_THEMES[row], ids[column], TILE));
        }
    }
}

void BuildTextSamples(Scene& scene) {
    GameObject& panel = Place(nullptr, scene, "TextSamples", {{30, 1478}, {1020, 150}});
    AddImage(panel, ArtKit::Panel(ThemeArt::Of(Theme::NorthernSea).palette, 30), Image::Type::Sliced);
    const struct {
        const char* text;
        HorizontalAlign align;
    } aligned[] = {
        {"Left", HorizontalAlign::Left}, {"Centre", HorizontalAlign::Center}, {"Right", HorizontalAlign::Right}};
    // The three samples share one rect, so they appear side by side on one line purely through
    // their alignment.
    for (const auto& sample : aligned) {
        Text& text = AddText(Place(&panel, scene, "Aligned", {{28, 12}, {964, 44}}), sample.text, 34,
                             FontFace::SansBold, Color::Rgb(0x80DEEA), 2);
        text.style.horizontal = sample.align;
    }
    // The two literals join into one string with a single hard break after the comma. AddText is
    // used and not Label, because Label would turn wrapping off.
    Text& paragraph = AddText(Place(&panel, scene, "Paragraph", {{28, 58}, {964, 84}}),
                              "Text wraps at the width of its rect and keeps its own line breaks,\n"
                              "with outlines and shadows for the big numbers of a win.",
                              25, FontFace::Sans, Color::White());
    paragraph.style.shadowColor = Color::Black().WithAlpha(0.7f);
    paragraph.style.shadowOffset = {2, 2};
}

// Does not go through Place: an emitter needs a point and not a rect, and it sits at z 10. The
// position still counts from the screen's top-left corner. Callers pass a fixed seed, which does
// not change from run to run.
ParticleEmitter& AddEmitter(Scene& scene, const char* name, Vec2 at, std::uint32_t seed) {
    GameObject& object = scene.CreateObject(name);
    object.transform.SetAnchors({0, 0});
    object.transform.localPosition = {at.x, at.y, 10};
    return object.AddComponent<ParticleEmitter>(seed);
}

// Both emitters get one burst during the build. When spinning they also get a rate and are
// started, so particles keep coming after the burst.
void BuildParticles(Scene& scene, const GalleryOptions& options) {
    // This is the centre of the Spin button: the bar's (0, 1640) plus the button's (565, 20) plus
    // half of its 220. Move the two together.
    ParticleEmitter& coins = AddEmitter(scene, "CoinBurst", {675, 1770}, 7);
    // The 44 must equal startSize and endSize below, or the coins would be drawn scaled.
    coins.texture = ArtKit::Coin(44);
    coins.direction = 0;
    coins.spread = 100;
    coins.speedMin = 700, coins.speedMax = 1300;
    coins.gravity = {0, 2200};
    coins.lifetimeMin = 0.8f, coins.lifetimeMax = 1.2f;
    coins.startSize = coins.endSize = 44;  // drawn unscaled: the fastest draw there is
    coins.endColor = Color::White().WithAlpha(0.6f);
    coins.Burst(36);

    // The middle of the first reel's second row, the cell with id 99, where the win line also
    // starts: (180, 590).
    ParticleEmitter& sparks = AddEmitter(scene, "WildSparks", {REELS_LEFT + CELL * 0.5f, REELS_TOP + CELL * 1.5f}, 11);
    sparks.texture = ArtKit::Spark(40);
    sparks.speedMin = 150, sparks.speedMax = 480;
    sparks.gravity = {0, 0};
    sparks.drag = 2.5f;
    sparks.startColor = Color::Rgb(0xFFF59D);
    // Alpha 0 lets a spark fade out while it shrinks from 40 to 8, so it does not vanish abruptly.
    sparks.endColor = Color::Rgb(0xFF6D00).WithAlpha(0);
    sparks.startSize = 40, sparks.endSize = 8;
    sparks.radius = 30;
    sparks.Burst(40);
    if (options.spinning) {
        coins.rate = 30;
        sparks.rate = 40;
        coins.Play();
        sparks.Play();
    }
}

// Fills the bottom of the screen, from y 1640 to 1920. Children are placed relative to the bar.
void BuildControls(Scene& scene) {
    GameObject& bar = Place(nullptr, scene, "Controls", {{0, 1640}, {1080, 280}});
    AddImage(bar, ArtKit::Panel(ThemeArt::Of(Theme::Carnival).palette, 40), Image::Type::Sliced);

    GameObject& wheel = Place(&bar, scene, "Wheel", {{28, 22}, {236, 236}});
    // The pivot moves to the middle, so a rotation would turn the wheel in place. The position has
    // to follow: 28 + 118 = 146 and 22 + 118 = 140 keep the wheel in the rect given above.
    wheel.transform.pivot = {0.5f, 0.5f};
    wheel.transform.localPosition = {146, 140, 0};
    AddImage(wheel,
             ArtKit::Wheel({Color::Rgb(0xD50000), Color::Rgb(0xFFAB00), Color::Rgb(0x00C853), Color::Rgb(0x2962FF),
                            Color::Rgb(0xAA00FF), Color::Rgb(0xFF4081), Color::Rgb(0x00B8D4), Color::Rgb(0xFFD600)},
                           {"x2", "50", "x5", "100", "x3", "250", "x10", "500"}, 236));

    Label(&bar, scene, "BetLabel", {{290, 22}, {240, 40}}, "TOTAL BET", 30, Color::Rgb(0x80DEEA), 2);
    RoundButton(scene, &bar, "BetDown", {{290, 66}, {72, 72}}, Color::Rgb(0xD50000), "\u2212", 46);
    Label(&bar, scene, "BetValue", {{362, 66}, {96, 72}}, "5 000", 34, Color::White(), 3);
    RoundButton(scene, &bar, "BetUp", {{458, 66}, {72, 72}}, Color::Rgb(0x00C853), "+", 46);
    Label(&bar, scene, "WinLabel", {{290, 150}, {240, 40}}, "WIN", 30, Color::Rgb(0x80DEEA), 2);
    Label(&bar, scene, "WinValue", {{290, 186}, {240, 70}}, "12 500", 54, GOLD, 4);

    // Shares its centre (675, 130) with the Spin button and is 50 units larger, so a ring of 25
    // reaches past the button on each side.
    GameObject& timer = Place(&bar, scene, "SpinGlow", {{540, -5}, {270, 270}});
    Image& glow = AddImage(timer, ArtKit::Glow(128), Image::Type::Filled);
    glow.fillMethod = Image::FillMethod::Radial360;
    glow.fillOrigin = Image::FillOrigin::Top;
    // Covers 70 percent of the circle, 252 of 360 degrees, beginning at the top.
    glow.fillAmount = 0.7f;
    glow.color = Color::Rgb(0xFFEA00);
    RoundButton(scene, &bar, "Spin", {{565, 20}, {220, 220}}, Color::Rgb(0xFF6D00), "SPIN", 64);

    PillButton(scene, &bar, "MaxBet", {{820, 36}, {230, 96}}, Color::Rgb(0xAA00FF), "MAX BET", 40);
    PillButton(scene, &bar, "AutoSpin", {{820, 150}, {230, 96}}, Color::Rgb(0x2962FF), "AUTO", 40);
}

}  // namespace

// Only the reels and the particles depend on the options; the other parts look the same in both
// modes.
void Gallery::Build(Scene& scene, const GalleryOptions& options) {
    GameObject& background = Place(nullptr, scene, "Background", {{0, 0}, {1080, 1920}});
    AddImage(background, ArtKit::Background(ThemeArt::Of(Theme::Carnival).palette, 1080, 1920));
    BuildHud(scene);
    BuildReels(scene, options);
    BuildSymbolSheet(scene);
    BuildTextSamples(scene);
    BuildControls(scene);
    BuildParticles(scene, options);
}

void Gallery::Register(SceneManager& scenes, const GalleryOptions& options) {
    // The options are captured by value, since the lambda may run after the caller's object is
    // gone.
    scenes.Register(SCENE_NAME, [options](Scene& scene) { Build(scene, options); });
}
