/*
 * Builds the rune game's object tree in code and fills the lists that VikingsBonusGame works from.
 * Positions are in the 1080 by 1920 design area. The order in which rows, cells and shields are
 * added is their index in the game, so it has to agree with the board's rows and the rune numbers.
 * The finished screen is returned hidden, and the game's Open shows it.
 */
#include "game/slots/themes/vikings/VikingsBonusScreen.h"

#include <string>

#include "game/scenes/SceneKit.h"
#include "game/scenes/UIArt.h"
#include "game/slots/themes/vikings/VikingsBonusArt.h"
#include "game/slots/themes/vikings/VikingsBonusGame.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Rect;

constexpr float ROW_TOP = 330;
constexpr float ROW_PITCH = 200;
// With a pitch of 124, stones 118 wide stand 6 apart. The first begins at 286, which is 26 past
// the coefficient plaque's right edge at 260.
constexpr float CELL = 118;
constexpr float CELL_PITCH = 124;
constexpr float CELLS_LEFT = 286;
constexpr float SHIELD = 184;
constexpr int RUNE_PIXELS = 100;
const Color ICE = Color::Rgb(0xE3F2FD);
const Color STEEL_TOP = Color::Rgb(0x37506E);
const Color STEEL_BOTTOM = Color::Rgb(0x0E1C2E);

// The dark outline keeps the text readable over both the night sky and the bright shields.
engine::Text& Caption(GameObject& parent, const std::string& name, Rect rect, const std::string& text, int size,
                      Color color = Color::White()) {
    GameObject& object = SceneKit::Box(parent, name, rect);
    engine::Text& label = SceneKit::Label(object, text, size, color, engine::FontFace::CondensedBold);
    label.style.outlineWidth = 3;
    label.style.outlineColor = Color::Rgb(0x06101C);
    return label;
}

GameObject& Panel(GameObject& parent, const std::string& name, Rect rect, Color top, Color bottom) {
    GameObject& object = SceneKit::Box(parent, name, rect);
    UIArt::PanelImage(object, top, bottom);
    return object;
}

// Row 2 starts at 330 + 2 * 200 = 730. Its plaque is 138 high and the stones, 118 high, start 10
// lower, so both share one middle line.
void BuildRow(GameObject& board, VikingsBonusGame& game, int index) {
    const float top = ROW_TOP + ROW_PITCH * static_cast<float>(index);
    GameObject& plaque = Panel(board, "Coef" + std::to_string(index), {{60, top}, {200, CELL + 20}},
                               Color::Rgb(0xB8860B), Color::Rgb(0x5A3A05));
    // Centred, so that the label shakes about its middle.
    engine::Text& coefficient =
        SceneKit::Label(SceneKit::Fill(plaque, "Value"), "", 76, UIArt::GOLD, engine::FontFace::CondensedBold);
    coefficient.style.outlineWidth = 3;
    coefficient.style.outlineColor = Color::Rgb(0x3A2400);
    game.coefs.emplace_back(coefficient);
    // The row spans the full width from x = 0, so cell positions inside it are also design
    // positions: cell 3 stands at 286 + 3 * 124 = 658.
    GameObject& row = SceneKit::Box(board, "RuneField" + std::to_string(index), {{0, top + 10}, {1080, CELL}});
    RuneField& field = row.AddComponent<RuneField>();
    for (int j = 0; j < VikingsBonusScreen::CELLS; ++j) {
        GameObject& cell = SceneKit::Box(row, "Cell" + std::to_string(j),
                                         {{CELLS_LEFT + CELL_PITCH * static_cast<float>(j), 0}, {CELL, CELL}});
        SceneKit::Picture(cell, VikingsBonusArt::Stone(static_cast<int>(CELL)));
        // Numbers and positions grow together, so one index names the same stone in both lists.
        field.numbers.emplace_back(Caption(cell, "Number", {{0, 24}, {CELL, 64}}, "", 60, ICE));
        field.positions.emplace_back(cell);
    }
    // SetupGame gives field i the board's row i, and PlayWinEffect pairs it with coefficient i, so
    // both lists are filled once per row.
    game.fields.emplace_back(field);
}

// Two rows of five, centred on 540. Shield 7 is in column 2 of the second row: x = 540 + 0 - 92 =
// 448 and y = 1150 + 220 = 1370. The outer shields leave 44 free at each side.
void BuildShields(GameObject& screen, VikingsBonusGame& game) {
    for (int k = 0; k < VikingsBonusArt::RUNES; ++k) {
        const float x = 540 + (static_cast<float>(k % 5) - 2) * 202 - SHIELD / 2;
        const float y = 1150 + static_cast<float>(k / 5) * 220;
        GameObject& shield = SceneKit::Box(screen, "Shield" + std::to_string(k), {{x, y}, {SHIELD, SHIELD}});
        SceneKit::Picture(shield, VikingsBonusArt::Shield(k, static_cast<int>(SHIELD)));
        auto& button = shield.AddComponent<engine::Button>();
        // TapShield disables a used shield, and this greyed tint is how the player sees it.
        button.colors.disabledColor = Color::Rgb(0x8090A0).WithAlpha(0.75f);
        // Button, number label and rune sprite are all added at index k, the number the click
        // passes to TapShield. Skipping one of them would shift the later ones.
        game.shieldRunes.emplace_back(button);
        game.shieldNumbers.emplace_back(
            Caption(shield, "Revealed", {{SHIELD - 70, SHIELD - 70}, {70, 70}}, "", 54, UIArt::GOLD));
        game.runeSprites.push_back(VikingsBonusArt::Rune(k, RUNE_PIXELS));
    }
}

// Both values start empty, as SetupGame writes "1" and "0" for each game. The panels run from 60
// to 460 and from 490 to 1020, leaving 60 at each side.
void BuildCounters(GameObject& screen, VikingsBonusGame& game) {
    GameObject& multi = Panel(screen, "MultiPanel", {{60, 1620}, {400, 210}}, STEEL_TOP, STEEL_BOTTOM);
    Caption(multi, "MultiCaption", {{0, 22}, {400, 60}}, "MULTIPLIER", 52, ICE);
    game.mult = Caption(multi, "Multi", {{0, 88}, {400, 100}}, "", 90, UIArt::GOLD);
    GameObject& total = Panel(screen, "TotalPanel", {{490, 1620}, {530, 210}}, STEEL_TOP, STEEL_BOTTOM);
    Caption(total, "TotalCaption", {{0, 22}, {530, 60}}, "TOTAL WIN", 52, ICE);
    game.total = Caption(total, "BonusTotal", {{0, 88}, {530, 100}}, "", 90, UIArt::GOLD);
}

// On a screen of another shape than the design area the night goes on
// beyond it and hides the machine there: plain colours above and below, the
// sky's and the sea's gradient stretched from a thin strip at the sides.
void CoverBeyond(GameObject& screen) {
    // The upper and lower strips are 1080 + 2 * 2000 = 5080 wide and so cover the corners too; the
    // side strips need only the design height.
    constexpr float FAR = 2000;
    // The plain colours are the ones the backdrop's gradients begin and end with, so no edge shows
    // where they meet.
    SceneKit::Picture(SceneKit::Box(screen, "SkyAbove", {{-FAR, -FAR}, {1080 + 2 * FAR, FAR}}), nullptr,
                      VikingsBonusArt::SKY_TOP);
    SceneKit::Picture(SceneKit::Box(screen, "SeaBelow", {{-FAR, 1920}, {1080 + 2 * FAR, FAR}}), nullptr,
                      VikingsBonusArt::SEA_BOTTOM);
    for (const float x : {-FAR, 1080.0f}) {
        SceneKit::Picture(SceneKit::Box(screen, x < 0 ? "NightLeft" : "NightRight", {{x, 0}, {FAR, 1920}}),
                          VikingsBonusArt::NightColumn());
    }
}

// Insets of 6 leave a square of 106 in a cell of 118, so the stone's edge stays visible. PlaceRune
// finds the image added here and gives it sprite and tint.
void DressRune(GameObject& rune) {
    rune.transform.Stretch(6, 6, 6, 6);
    rune.AddComponent<engine::Image>().preserveAspect = true;
}
}  // namespace

VikingsBonusGame& VikingsBonusScreen::Build(GameObject& parent) {
    GameObject& root = SceneKit::Fill(parent, "VikingsBonus");
    // The component sits on the root and not on the screen, so hiding the screen leaves the
    // component itself active.
    VikingsBonusGame& game = root.AddComponent<VikingsBonusGame>();
    GameObject& screen = SceneKit::Fill(root, VikingsBonusGame::SCREEN);
    SceneKit::Picture(screen, VikingsBonusArt::Backdrop());
    CoverBeyond(screen);
    Caption(screen, "BonusTitle", {{0, 90}, {1080, 130}}, "VALHALLA RUNES", 104, UIArt::GOLD);
    Caption(screen, "BonusHint", {{0, 220}, {1080, 70}}, "Tap the shields to reveal the runes", 52, ICE);
    // Covers the whole design area, so the rows can use the same coordinates as the screen.
    GameObject& board = SceneKit::Box(screen, "Board", {{0, 0}, {1080, 1920}});
    const engine::Vec2 frame{1008, ROW_PITCH * ROWS + 12};
    SceneKit::Picture(SceneKit::Box(board, "BoardFrame", {{36, ROW_TOP - 26}, frame}),
                      VikingsBonusArt::Board(static_cast<int>(frame.x), static_cast<int>(frame.y)));
    // The rows are added after the frame so that they are drawn over the oak board.
    for (int i = 0; i < ROWS; ++i) BuildRow(board, game, i);
    BuildShields(screen, game);
    BuildCounters(screen, game);
    game.runeTemplate = &DressRune;
    game.bonusGameUI = screen;
    screen.SetActive(false);
    return game;
}
