#include "game/scenes/UiTemplates.h"

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "engine/render/Image.h"
#include "game/economy/ProductHard.h"
#include "game/economy/ProductReal.h"
#include "game/economy/PurchaseDialog.h"
#include "game/economy/RewardPopup.h"
#include "game/economy/Shop.h"
#include "game/scenes/CellGrid.h"
#include "game/scenes/UiArt.h"
#include "game/ui/ErrorPopup.h"
#include "game/ui/PleaseWait.h"
#include "game/ui/PopupLight.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/UIRoot.h"
#include "game/ui/ValidationPopup.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 TOP{0.5f, 0};
constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Color DIM = Color::Black().WithAlpha(0.65f);
constexpr int BULBS = 18;

std::shared_ptr<engine::Sprite> Bulb() {
    return engine::ArtCache::Get("ui/bulb", [] {
        engine::Canvas canvas(40, 40);
        canvas.Fill(engine::Shapes::Circle(canvas.Centre(), 19),
                    engine::Paint::Radial(canvas.Centre(), 19, Color::White(), Color::Rgb(0xFFC107).WithAlpha(0)));
        canvas.Fill(engine::Shapes::Circle(canvas.Centre(), 8), engine::Paint::Solid(Color::Rgb(0xFFFDE7)));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> Spinner() {
    return engine::ArtCache::Get("ui/spinner", [] {
        engine::Canvas canvas(160, 160);
        canvas.Fill(engine::Shapes::Arc(canvas.Centre(), 64, 18, 0, 290),
                    engine::Paint::Linear({0, 0}, {160, 160}, UiArt::GOLD, UiArt::BERRY_TOP));
        return canvas.ToSprite();
    });
}

GameObject& Dimmer(GameObject& root) {
    root.transform.Stretch();
    GameObject& dim = UiArt::Fill(root, "Dim");
    dim.AddComponent<engine::Image>().color = DIM;
    return dim;
}

// A rimmed popup panel in the middle of the screen with twinkling bulbs
// along its top edge and a title.
GameObject& PopupFrame(GameObject& root, const std::string& title, Vec2 size) {
    Dimmer(root);
    GameObject& frame = UiArt::Place(root, "Frame", CENTRE, size);
    UiArt::PanelImage(frame, UiArt::BERRY_TOP, UiArt::NIGHT_BOTTOM);
    GameObject& lights = UiArt::Place(frame, "Lights", TOP, {size.x - 80, 40}, {0, 26});
    lights.AddComponent<PopupLight>();
    for (int i = 0; i < BULBS; ++i) {
        const float x = -(size.x - 120) / 2 + i * (size.x - 120) / (BULBS - 1);
        UiArt::Icon(lights, "Bulb", Bulb(), CENTRE, {34, 34}, {x, 0});
    }
    GameObject& header = UiArt::Place(frame, "Title", TOP, {size.x - 60, 110}, {0, 110});
    UiArt::Label(header, "Text", title, 72, UiArt::GOLD);
    return frame;
}

engine::Text& Body(GameObject& frame, const std::string& name, Vec2 size, Vec2 offset, int fontSize) {
    GameObject& area = UiArt::Place(frame, name, TOP, size, offset);
    return UiArt::Label(area, "Text", "", fontSize);
}

void BuildPleaseWait(GameObject& root) {
    Dimmer(root);
    auto& overlay = root.AddComponent<PleaseWait>();
    overlay.Spiner = UiArt::Icon(root, "Spinner", Spinner(), CENTRE, {160, 160});
    GameObject& caption = UiArt::Place(root, "Caption", CENTRE, {800, 80}, {0, 140});
    UiArt::Label(caption, "Text", "PLEASE WAIT", 52, UiArt::GOLD);
}

void BuildError(GameObject& root) {
    GameObject& frame = PopupFrame(root, "", {880, 680});
    auto& popup = root.AddComponent<ErrorPopup>();
    popup.errorHeader = frame.FindChild("Title/Text")->GetComponent<engine::Text>();
    popup.errorDescription = &Body(frame, "Description", {760, 220}, {0, 300}, 44);
    popup.processAnim = UiArt::Icon(frame, "Busy", Spinner(), TOP, {70, 70}, {0, 455});
    GameObject& buttons = UiArt::Place(frame, "Buttons", TOP, {760, 120}, {0, 580});
    popup.botomUI = buttons;
    popup.resetButton = UiArt::CandyButton(buttons, "ResetBtn", "OK", CENTRE, {360, 120}, UiArt::GREEN_TOP,
                                           UiArt::GREEN_BOTTOM);
}

void BuildValidation(GameObject& root) {
    GameObject& frame = PopupFrame(root, "UPDATE", {880, 640});
    auto& popup = root.AddComponent<ValidationPopup>();
    popup.Description = Body(frame, "Description", {760, 260}, {0, 310}, 44);
    popup.OkButton = UiArt::CandyButton(frame, "UpdateGame", "UPDATE", TOP, {420, 130}, UiArt::GREEN_TOP,
                                        UiArt::GREEN_BOTTOM, {0, 530});
}

GameObject& CurrencySection(GameObject& frame, const std::string& name, std::shared_ptr<engine::Sprite> icon,
                            float offset, engine::Ref<engine::Text>& quantity) {
    GameObject& section = UiArt::Place(frame, name, TOP, {700, 150}, {0, offset});
    UiArt::Icon(section, "Icon", std::move(icon), {0.2f, 0.5f}, {130, 130});
    GameObject& count = UiArt::Place(section, "Count", {0.62f, 0.5f}, {460, 140});
    quantity = UiArt::Label(count, "Text", "", 96, UiArt::GOLD);
    section.SetActive(false);
    return section;
}

void BuildReward(GameObject& root) {
    GameObject& frame = PopupFrame(root, "YOU GOT", {880, 760});
    auto& popup = root.AddComponent<RewardPopup>();
    popup._coinSection = CurrencySection(frame, "Coins", UiArt::Coin(), 260, popup._quantityCoins);
    popup._crystalSection = CurrencySection(frame, "Gems", UiArt::Gem(), 420, popup._quantityCrystals);
    popup.OkButton = UiArt::CandyButton(frame, "Ok", "COLLECT", TOP, {420, 130}, UiArt::GREEN_TOP,
                                        UiArt::GREEN_BOTTOM, {0, 640});
}

void BuildPurchaseDialog(GameObject& root) {
    GameObject& frame = PopupFrame(root, "CONFIRM PURCHASE", {900, 700});
    auto& dialog = root.AddComponent<PurchaseDialog>();
    UiArt::Icon(frame, "Gem", UiArt::Gem(), TOP, {150, 150}, {0, 260});
    dialog.productText = &Body(frame, "Product", {760, 90}, {0, 390}, 64);
    dialog.priceText = &Body(frame, "Price", {760, 80}, {0, 470}, 52);
    dialog.confirmButton = UiArt::CandyButton(frame, "ConfirmPurchase", "BUY", TOP, {340, 120}, UiArt::GREEN_TOP,
                                              UiArt::GREEN_BOTTOM, {190, 600});
    dialog.cancelButton = UiArt::CandyButton(frame, "CancelPurchase", "CANCEL", TOP, {340, 120}, UiArt::RED_TOP,
                                             UiArt::RED_BOTTOM, {-190, 600});
}

// The parts both kinds of cell share: the panel, the icon, the amount and
// the buy button whose caption is the price.
void BuildCell(GameObject& root, ProductBase& cell, std::shared_ptr<engine::Sprite> icon, const std::string& buy) {
    UiArt::PanelImage(root, UiArt::BERRY_TOP, UiArt::BERRY_BOTTOM);
    UiArt::Icon(root, "Icon", std::move(icon), {0.25f, 0.38f}, {140, 140});
    GameObject& count = UiArt::Place(root, "Count", {0.66f, 0.30f}, {260, 90});
    cell.currencyCount = UiArt::Label(count, "Text", "", 64, UiArt::GOLD);
    GameObject& bonus = UiArt::Place(root, "BonusCount", {0.66f, 0.30f}, {260, 90});
    cell.bonusCurrencyCount = UiArt::Label(bonus, "Text", "", 64, Color::Rgb(0x7CFFB2));
    cell.bonusCurrencyCount->Owner().SetActive(false);
    engine::Button& button =
        UiArt::CandyButton(root, buy, "", {0.5f, 0.8f}, {380, 100}, UiArt::GREEN_TOP, UiArt::GREEN_BOTTOM);
    cell.buyButton = button;
    cell.price = button.Owner().FindChild("Caption")->GetComponent<engine::Text>();
}

void BuildRealCell(GameObject& root) {
    auto& cell = root.AddComponent<ProductReal>();
    BuildCell(root, cell, UiArt::Gem(), "BuyConsumable");
    GameObject& old = UiArt::Place(root, "OldCount", {0.66f, 0.52f}, {200, 50});
    cell._oldPrice = UiArt::Label(old, "Text", "", 36, Color::Rgb(0xC9B6E4));
    cell._oldPrice->Owner().SetActive(false);
    GameObject& strike = UiArt::Place(cell._oldPrice->Owner(), "Strike", CENTRE, {90, 5});
    strike.AddComponent<engine::Image>().color = Color::Rgb(0xFF5252);
}

void BuildHardCell(GameObject& root) {
    auto& cell = root.AddComponent<ProductHard>();
    BuildCell(root, cell, UiArt::Coin(), "TryBuy");
}

GameObject& Panel(GameObject& body, const std::string& name) {
    GameObject& panel = UiArt::Place(body, name, TOP, {1000, 1400}, {0, 1160});
    GameObject& cells = UiArt::Fill(panel, "Cells", 20);
    cells.AddComponent<CellGrid>();
    return panel;
}

}  // namespace

void UiTemplates::Register(engine::Resources& resources) {
    resources.Register(UIRoot::PLEASE_WAIT_PATH, BuildPleaseWait);
    PopupTemplates::Register<ErrorPopup>(resources, "Error", BuildError);
    PopupTemplates::Register<ValidationPopup>(resources, "Validation", BuildValidation);
    PopupTemplates::Register<RewardPopup>(resources, "Reward", BuildReward);
    PopupTemplates::Register<PurchaseDialog>(resources, "PurchaseDialog", BuildPurchaseDialog);
    resources.Register(REAL_CELL, BuildRealCell);
    resources.Register(HARD_CELL, BuildHardCell);
}

Shop& UiTemplates::BuildShop(GameObject& parent) {
    GameObject& root = parent.CreateChild("Shop");
    root.transform.Stretch();
    GameObject& body = UiArt::Fill(root, "Body");
    GameObject& background = UiArt::Fill(body, "Background");
    background.AddComponent<engine::Image>().color = DIM;
    UiArt::PanelImage(UiArt::Fill(background, "Frame", 30), UiArt::NIGHT_TOP, UiArt::NIGHT_BOTTOM);
    GameObject& title = UiArt::Place(body, "Title", TOP, {800, 150}, {0, 130});
    UiArt::Label(title, "Text", "SHOP", 120, UiArt::GOLD);
    GameObject& tabs = UiArt::Place(body, "Tabs", TOP, {980, 130}, {0, 300});
    GameObject& closeButton = UiArt::CandyButton(body, "CloseShop", "X", {1, 0}, {120, 120}, UiArt::RED_TOP,
                                                 UiArt::RED_BOTTOM, {-110, 120})
                                  .Owner();
    GameObject& dark = UiArt::Place(body, "DarkPanel", TOP, {1000, 1400}, {0, 1160});
    dark.AddComponent<engine::Image>().color = UiArt::NIGHT_BOTTOM;

    auto& shop = root.AddComponent<Shop>();
    shop.closeButton = closeButton.GetComponent<engine::Button>();
    shop.darkPanel = dark;
    shop._realShopItem = REAL_CELL;
    shop._hardShopItem = HARD_CELL;
    const char* names[] = {"Gems", "Coins", "Offers"};
    const float x[] = {-325, 0, 325};
    for (int tab = 0; tab < 3; ++tab) {
        const std::string name = names[tab];
        shop.panelButtons.emplace_back(UiArt::CandyButton(tabs, "OpenPanel" + name, name == "Gems" ? "GEMS"
                                                                                : name == "Coins" ? "COINS"
                                                                                                  : "OFFERS",
                                                          CENTRE, {300, 110}, UiArt::BERRY_TOP, UiArt::BERRY_BOTTOM,
                                                          {x[tab], 0}));
        GameObject& panel = Panel(body, "Panel" + name);
        shop.shopPanels.emplace_back(panel);
    }
    shop._realShopContainer = shop.shopPanels[0]->FindChild("Cells");
    shop._hardShopContainer = shop.shopPanels[1]->FindChild("Cells");
    GameObject& offers = *shop.shopPanels[2];
    UiArt::PanelImage(UiArt::Place(offers, "Banner", TOP, {900, 420}, {0, 260}), UiArt::RED_TOP, UiArt::RED_BOTTOM);
    UiArt::Label(*offers.FindChild("Banner"), "Text", "HOT DEALS\nCOMING SOON", 72, UiArt::GOLD);
    root.SetActive(false);
    return shop;
}
