#include "game/scenes/PlaceholderScenes.h"

#include "engine/scene/Scene.h"
#include "game/art/SymbolArt.h"
#include "game/art/ThemeArt.h"
#include "game/economy/Shop.h"
#include "game/scenes/MachinePlaceholder.h"
#include "game/scenes/MachineTitles.h"
#include "game/scenes/PlaceholderUI.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StartArt.h"
#include "game/scenes/UIArt.h"
#include "game/scenes/UITemplates.h"
#include "game/startup/SceneController.h"
#include "game/ui/ShopTab.h"
#include "game/ui/ToolBox.h"
#include "game/ui/lobby/NewSlotAnnouncer.h"

namespace {
using engine::Color;
using engine::GameObject;

GameObject& Screen(engine::Scene& scene, const std::string& uiName, const std::shared_ptr<engine::Sprite>& backdrop,
                   const std::string& title, const engine::Palette& palette) {
    GameObject& ui = SceneKit::ScreenRoot(scene, uiName);
    // The backdrop hangs on the root, not on the design area, so it stretches with the canvas;
    // made first, it lies behind everything else.
    SceneKit::Picture(SceneKit::Fill(ui, "Background"), backdrop);
    SceneKit::SceneServices(scene, true);
    GameObject& name = SceneKit::Box(SceneKit::DesignArea(ui), "SceneName", {{0, 260}, {1080, 200}});
    engine::Text& text = SceneKit::Label(name, title, 140, palette.rimLight, engine::FontFace::CondensedBold);
    text.style.outlineWidth = 6;
    text.style.outlineColor = palette.accentDark;
    text.style.shadowColor = Color{0, 0, 0, 0.5f};
    text.style.shadowOffset = {0, 8};
    return ui;
}

// Outlined in the theme's dark colour: the light backdrops of some themes would swallow a plain gold text.
engine::Text& HudLabel(GameObject& area, const std::string& name, engine::Rect box, Color color,
                       const engine::Palette& palette) {
    engine::Text& text = SceneKit::Label(SceneKit::Box(area, name, box), "", 60, color);
    text.style.outlineWidth = 4;
    text.style.outlineColor = palette.accentDark;
    text.style.shadowColor = Color{0, 0, 0, 0.45f};
    text.style.shadowOffset = {0, 4};
    return text;
}

// The shop button, the UI root and its shop; last, so the shop is drawn above the screen.
void FinishScreen(GameObject& ui, const engine::Palette& palette) {
    // Screen must have run on this root before, since its DesignArea call creates the child looked
    // up here.
    GameObject& area = *ui.FindChild(SceneKit::DESIGN_AREA);
    engine::Button& shop =
        SceneKit::PressButton(area, "OpenShop", {{240, 1680}, {600, 110}}, "", "Shop", palette.accent);
    // ToolBox::UI is read at the press, not while the screen is being built.
    shop.onClick.Subscribe([] { ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems)); });
    PlaceholderUI& root = ui.AddComponent<PlaceholderUI>();
    // Both labels are created empty; PlaceholderUI writes them in Start and again on each data
    // update.
    root.balanceValue = HudLabel(area, "Balance", {{40, 60}, {600, 90}}, UIArt::GOLD, palette);
    root.levelValue = HudLabel(area, "Level", {{680, 60}, {360, 90}}, engine::Color::White(), palette);
    root.shop = UITemplates::BuildShop(ui);
}
}  // namespace

void PlaceholderScenes::BuildMachine(engine::Scene& scene, const std::string& name) {
    const Theme theme = StartArt::ThemeOf(name);
    const engine::Palette& palette = ThemeArt::Of(theme).palette;
    GameObject& ui = Screen(scene, "UIInGame", StartArt::ThemeBackground(theme), MachineTitles::Of(name), palette);
    ui.AddComponent<MachinePlaceholder>();
    ui.AddComponent<NewSlotAnnouncer>();
    GameObject& area = *ui.FindChild(SceneKit::DESIGN_AREA);
    // Centred under the title: 290 + 500 / 2 = 540, the middle of the 1080 wide title box.
    GameObject& wild = SceneKit::Box(area, "Wild", {{290, 640}, {500, 500}});
    SceneKit::Picture(wild, SymbolArt::Card(theme, 99, 500));
    engine::Button& back =
        SceneKit::PressButton(area, "ReturnToLobby", {{240, 1500}, {600, 140}}, "", "Lobby", palette.accent);
    back.onClick.Subscribe([] { SceneController::Instance()->ReturnToLobby(); });
    FinishScreen(ui, palette);
}
