/*
 * Builds the Africa machine's scene in code. Values holds what sets this machine apart, and the
 * shared kit turns it into reels, HUD and overlays. The builders here add the walking-lions
 * respin, the card bonus game and the template for its cards. Both features are built complete,
 * switched off and handed to the controller, so the controller has to exist before they do.
 */
#include "game/slots/themes/africa/AfricaScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/art/SymbolArt.h"
#include "game/scenes/MachineSceneKit.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StartArt.h"
#include "game/scenes/UIArt.h"
#include "game/slots/core/IconIds.h"
#include "game/slots/themes/africa/AfricaFreespin.h"
#include "game/slots/themes/africa/AfrikaBonusGameCard.h"
#include "game/slots/themes/africa/LionBonusGame.h"
#include "game/slots/themes/africa/LionRespin.h"
#include "game/slots/themes/africa/SlotsAfrica.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Theme THEME = ThemeOf(SlotsType::AFRICA);

// The savanna at sunset at the canvas's own size, opaque: drawn by a plain
// copy, where a small picture stretched over the screen costs a scaled one.
std::shared_ptr<engine::Sprite> Backdrop() {
    // The drawing is kept in the art cache under this key, so another picture must not use the
    // same one.
    return engine::ArtCache::Get("africa/backdrop", [] {
        using engine::Paint;
        using engine::Shapes;
        engine::Canvas canvas(1080, 1920);
        // A corner radius of 0 fills the canvas right to its corners, which is what keeps the
        // picture opaque.
        canvas.Fill(Shapes::RoundedRect({{0, 0}, {1080, 1920}}, 0),
                    Paint::Linear({0, 0}, {0, 1920}, Color::Rgb(0xF6A04A), Color::Rgb(0x5A2A0E)));
        canvas.Fill(
            Shapes::Circle({540, 1000}, 420),
            Paint::Radial({540, 1000}, 420, Color::Rgb(0xFFE08A).WithAlpha(0.55f), Color::Rgb(0xFFE08A).WithAlpha(0)));
        // Large steps with a remainder scatter the stars without a random generator, so they fall
        // in the same places on each drawing: (0, 120), (397, 751), (794, 1382), then x wraps
        // round to 111. y stays between 120 and 1819.
        for (int i = 0; i < 14; ++i) {
            const Vec2 at{static_cast<float>((i * 397) % 1080), static_cast<float>(120 + (i * 631) % 1700)};
            canvas.Fill(Shapes::Star(at, 22, 5, 4), Paint::Solid(Color::Rgb(0xFFF3C4).WithAlpha(0.6f)));
        }
        return canvas.ToSprite();
    });
}

MachineValues Values() {
    MachineValues values;
    values.name = AfricaScene::NAME;
    values.title = "Africa";
    values.theme = THEME;
    // The function itself is passed, not a picture, so filling in these values draws nothing.
    values.backdrop = &Backdrop;
    values.payPages = {{1, 2, 3, 4, 5}, {6, 7, 8, 9}};
    values.notes = {
        {IconIds::FREE_SPIN, "3 or more anywhere award free spins"},
        {IconIds::BONUS, "3 or more anywhere open the lion's card game"},
        {IconIds::WILD,
         "Wild: stands for every picture. The lion and the lioness on mirrored reels walk to the centre and leave a "
         "wild"}};
    return values;
}

void BuildLionRespin(MachineSceneKit& kit) {
    const float cell = kit.Values().cell;
    const int pixels = kit.IconPixels();
    GameObject& object = SceneKit::Box(kit.ReelRow(), "LionRespin", {{0, 0}, {1080, 1920}});
    LionRespin& respin = object.AddComponent<LionRespin>();
    // Reel centres are stored for both layouts, standard and free spins, so that the respin can
    // place its figures in either one.
    for (int i = 0; i < kit.Values().Reels(); ++i) {
        respin.standardReels[static_cast<std::size_t>(i)] = kit.ReelCentreX(i);
        respin.freespinReels[static_cast<std::size_t>(i)] = kit.ReelCentreX(i, true);
    }
    const float centreY = kit.ReelsCentreY();
    // Makes a picture slightly larger than a cell, at the height of the reels' centre. x is left
    // at 0: the wild gets its own below, while the lion and lioness get none here.
    const auto card = [&object, centreY, cell, pixels](const std::string& name, int id) -> GameObject& {
        GameObject& picture = object.CreateChild(name);
        picture.transform.SetAnchors({0, 0});
        picture.transform.localPosition = {0, centreY, 0};
        picture.transform.SetSize({cell * 1.05f, cell * 1.05f});
        SceneKit::Picture(picture, SymbolArt::Card(THEME, id, pixels));
        return picture;
    };
    respin.Lion = card("Lion", 1);
    respin.Liones = card("Lioness", 2);
    GameObject& wild = card("Wild", IconIds::WILD);
    // Reads the centre reel's x from the array, so the loop above must have filled it first.
    wild.transform.localPosition.x = respin.standardReels[SlotsAfrica::CENTRE_REEL];
    wild.AddComponent<engine::Animator>().Map("Anim", engine::Clip::Pulse(1.25f, 0.5f, 4));
    wild.SetActive(false);
    respin.wild = wild;
    respin.particles =
        MachineSceneKit::Sparkles(object, "Sparks", {respin.standardReels[SlotsAfrica::CENTRE_REEL], centreY},
                                  UIArt::GOLD, UIArt::GOLD.WithAlpha(0));
    // Hidden but already wired, with the wild switched off separately inside it. Switching this
    // object on therefore does not bring up the wild.
    object.SetActive(false);
    kit.Controller().respins.emplace_back(respin);
}

void BuildBonusGame(MachineSceneKit& kit) {
    GameObject& game = SceneKit::Fill(kit.Design(), "LionBonusGame");
    LionBonusGame& bonus = game.AddComponent<LionBonusGame>();
    GameObject& table = SceneKit::Fill(game, "Table");
    SceneKit::Picture(table, StartArt::ThemeBackground(THEME));
    MachineSceneKit::PanelBox(table, "Felt", {{40, 330}, {1000, 1180}}, Color::Rgb(0x1F7A3A), Color::Rgb(0x0A3A1A));
    kit.Caption(table, "BonusTitle", {{0, 180}, {1080, 130}}, "LION'S TREASURE", 100, UIArt::GOLD);
    bonus.tapsText = kit.Caption(table, "Taps", {{60, 1540}, {320, 90}}, "", 56);
    bonus.multiText = kit.Caption(table, "Multi", {{380, 1540}, {320, 90}}, "", 56);
    bonus.savedWinText = kit.Caption(table, "BonusCoins", {{700, 1540}, {340, 90}}, "", 56);
    GameObject& total = MachineSceneKit::PanelBox(table, "TotalPanel", {{290, 1650}, {500, 150}}, Color::Rgb(0x3A1A05),
                                                  Color::Rgb(0x1A0A02));
    // The total stays on one line inside its panel at any size, and as it swells.
    engine::Text& totalText = kit.Caption(total, "BonusTotal", {{30, 20}, {440, 110}}, "", 90, UIArt::GOLD);
    // With wrapping off, a long total is made to fit by shrinking the text, not by breaking it
    // into a second line.
    totalText.style.wrap = false;
    totalText.bestFit = true;
    bonus.totalWinText = totalText;
    for (int i = 0; i < BonusTally::CARDS; ++i) {
        GameObject& place = game.CreateChild("CardPlace" + std::to_string(i));
        place.transform.SetAnchors({0, 0});
        // Four places to a row, 227 apart across and 300 down. Place 5 is column 1 of row 1, at
        // (427, 810). `i / 4` must stay a whole-number division before the cast, or each row would
        // slant.
        place.transform.localPosition = {200 + 227 * static_cast<float>(i % 4), 510 + 300 * static_cast<float>(i / 4),
                                         0};
        bonus.cardPos.emplace_back(place);
    }
    GameObject& over =
        MachineSceneKit::PanelBox(table, "BonusOver", {{190, 1290}, {700, 170}}, UIArt::RED_TOP, UIArt::RED_BOTTOM);
    kit.Caption(over, "BonusOverText", {{0, 20}, {700, 130}}, "WELL DONE!", 96, UIArt::GOLD);
    // The banner starts hidden and is handed to the bonus game through `overBanner`.
    over.SetActive(false);
    bonus.overBanner = over;
    bonus.colors = {Color::Rgb(0xFFD54A), Color::Rgb(0x7CFF6B), Color::Rgb(0xFF6AD5)};
    bonus.UI = table;
    // Switched off once its texts, places and banner are set, so the game stays out of sight when
    // the scene opens.
    game.SetActive(false);
    kit.Controller().bonusGame = bonus;
}

// Builds one bonus card on the root it is given. The root carries a fully clear image of the
// card's size, and what can be seen sits under Face, where back and front fill the same area.
void BuildCard(GameObject& root) {
    root.transform.SetAnchors({0, 0});
    root.transform.localPosition = {540, 1900, 0};
    root.transform.SetSize({200, 270});
    auto& area = root.AddComponent<engine::Image>();
    area.color = Color::Clear();
    AfrikaBonusGameCard& card = root.AddComponent<AfrikaBonusGameCard>();
    GameObject& face = SceneKit::Fill(root, "Face");
    GameObject& back = SceneKit::Fill(face, "Back");
    UIArt::PanelImage(back, Color::Rgb(0xC0392B), Color::Rgb(0x5A0A0A));
    GameObject& emblem = SceneKit::Box(back, "Emblem", {{30, 65}, {140, 140}});
    SceneKit::Picture(emblem, SymbolArt::Card(THEME, 1, 140));
    GameObject& front = SceneKit::Fill(face, "Front");
    engine::Image& sprite = UIArt::PanelImage(front, Color::White(), Color::Rgb(0xD0D0D0));
    GameObject& value = SceneKit::Box(front, "Value", {{0, 90}, {200, 90}});
    engine::Text& text = SceneKit::Label(value, "", 64, Color::Rgb(0x3A1A05), engine::FontFace::CondensedBold);
    // The outline has the same colour as the letters, so it makes them heavier instead of edging
    // them.
    text.style.outlineWidth = 3;
    text.style.outlineColor = Color::Rgb(0x3A1A05);
    card.cardText = text;
    // The front is off and the back on, so a new card lies face down. Its value text is still
    // empty and is reached through `cardText`.
    front.SetActive(false);
    card.sprite = sprite;
    card.back = back;
}
}  // namespace

void AfricaScene::RegisterTemplates(engine::Resources& resources) {
    MachineSceneKit::RegisterIcons(resources, Values());
    // Registers the builder under the name the bonus game holds for its cards, so both sides share
    // one constant.
    resources.Register(LionBonusGame::CARD_TEMPLATE, &BuildCard);
}

void AfricaScene::Build(engine::Scene& scene) {
    MachineSceneKit kit(scene, Values());
    // Comes first because BuildLionRespin and BuildBonusGame store their parts in the controller.
    SlotsAfrica& slots = kit.AddController<SlotsAfrica>();
    slots.freespinLogic = kit.Services().AddComponent<AfricaFreespin>();
    kit.BuildReels();
    // Placed after BuildReels because it hangs its object on the reel row and asks the kit for the
    // reels' centres.
    BuildLionRespin(kit);
    kit.BuildHud();
    BuildBonusGame(kit);
    kit.BuildOverlays();
}
