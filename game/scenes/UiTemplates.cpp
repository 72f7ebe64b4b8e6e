/*
 * Assembles the UI shell's templates from code: the please-wait overlay, the popups, the three
 * kinds of shop cell and the shop window. Register ties the builders to resource paths, and a
 * builder turns the root it receives into a finished screen by adding a component, creating
 * children through UiArt and wiring them into the component's fields. Small helpers carry the
 * shared work: PopupFrame and PopupOn for popups, OfferPopup for the two offers, BuildCell for the
 * two row cells. BuildShop creates its window under a given parent and passes the registered cell
 * paths to the Shop component.
 */
#include "game/scenes/UiTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "engine/render/Image.h"
#include "game/economy/FirstPurchasePopup.h"
#include "game/economy/NoMoneyPopup.h"
#include "game/economy/ProductHard.h"
#include "game/economy/ProductOffer.h"
#include "game/economy/ProductReal.h"
#include "game/economy/PurchaseDialog.h"
#include "game/economy/RewardPopup.h"
#include "game/economy/Shop.h"
#include "game/scenes/CellGrid.h"
#include "game/scenes/UiArt.h"
#include "game/ui/BalanceBar.h"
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
// Shared by the sheet behind popups and the shop's background, so changing the alpha alters both.
constexpr Color DIM = Color::Black().WithAlpha(0.65f);
constexpr int BULBS = 18;

std::shared_ptr<engine::Sprite> Bulb() {
    // The key identifies the finished sprite in the cache, and the lambda draws it when it is
    // first needed. The many bulbs of a row thus share one picture.
    return engine::ArtCache::Get("ui/bulb", [] {
        engine::Canvas canvas(40, 40);
        canvas.Fill(engine::Shapes::Circle(canvas.Centre(), 19),
                    engine::Paint::Radial(canvas.Centre(), 19, Color::White(), Color::Rgb(0xFFC107).WithAlpha(0)));
        // The solid core is painted after the glow, because a fill covers what is already on the
        // canvas.
        canvas.Fill(engine::Shapes::Circle(canvas.Centre(), 8), engine::Paint::Solid(Color::Rgb(0xFFFDE7)));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> Spinner() {
    return engine::ArtCache::Get("ui/spinner", [] {
        engine::Canvas canvas(160, 160);
        // The ring is left open so that its rotation is visible, and the gradient runs from one
        // corner of the canvas to the other.
        canvas.Fill(engine::Shapes::Arc(canvas.Centre(), 64, 18, 0, 290),
                    engine::Paint::Linear({0, 0}, {160, 160}, UiArt::GOLD, UiArt::BERRY_TOP));
        return canvas.ToSprite();
    });
}

// Twinkling bulbs along the top edge of a frame `width` wide.
void BulbRow(GameObject& frame, float width, int bulbs) {
    GameObject& lights = UiArt::Place(frame, "Lights", TOP, {width - 80, 40}, {0, 26});
    // One PopupLight on the strip serves the whole row; the bulbs are plain icons beneath it.
    lights.AddComponent<PopupLight>();
    for (int i = 0; i < bulbs; ++i) {
        // The first bulb lands at minus half the span and the last at plus half. With width 960
        // and 20 bulbs the span is 840, giving -420 to 420 in steps of about 44.2. A count of one
        // would divide zero by zero, so pass two or more.
        const float x = -(width - 120) / 2 + i * (width - 120) / (bulbs - 1);
        UiArt::Icon(lights, "Bulb", Bulb(), CENTRE, {34, 34}, {x, 0});
    }
}

// Makes the root cover its parent, then adds the dark sheet. It has to come first among the root's
// children, because siblings added later are drawn above it.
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
    // A sibling of the dimming sheet, not its child, so the frame is not affected by what happens
    // to the sheet.
    GameObject& frame = UiArt::Place(root, "Frame", CENTRE, size);
    UiArt::PanelImage(frame, UiArt::BERRY_TOP, UiArt::NIGHT_BOTTOM);
    // The opening: a golden flash of the frame while the popup shakes it.
    auto& animator = frame.AddComponent<engine::Animator>();
    // The flash keeps running while the time scale is zero, as when a popup opens over a paused
    // game.
    animator.useUnscaledTime = true;
    animator.Map(Popup::OPEN_TRIGGER, engine::Clip::Flash(UiArt::GOLD, 0.35f));
    BulbRow(frame, size.x, BULBS);
    // The header is 30 narrower than the frame on each side. Its name and the label's name form
    // the path "Title/Text" that BuildError searches for.
    GameObject& header = UiArt::Place(frame, "Title", TOP, {size.x - 60, 110}, {0, 110});
    UiArt::Label(header, "Text", title, 72, UiArt::GOLD);
    return frame;
}

// The popup of class T on `root`, opening with its frame's animation.
template <typename T>
T& PopupOn(GameObject& root, GameObject& frame) {
    auto& popup = root.AddComponent<T>();
    // Points the popup at the frame, the object holding the Animator with the opening clip. Call
    // PopupFrame first, since its result is needed here.
    popup.TargetOpenAnimation = frame;
    return popup;
}

engine::Text& Body(GameObject& frame, const std::string& name, Vec2 size, Vec2 offset, int fontSize) {
    // The area is centred on the offset, counted from the frame's top middle. For size {760, 90}
    // and offset {0, 215} it covers 170 to 260 below the top.
    GameObject& area = UiArt::Place(frame, name, TOP, size, offset);
    return UiArt::Label(area, "Text", "", fontSize);
}

void BuildPleaseWait(GameObject& root) {
    Dimmer(root);
    auto& overlay = root.AddComponent<PleaseWait>();
    // The spinner reaches 80 below the screen's middle, and the caption's area begins at 100, so
    // the two do not touch.
    overlay.Spiner = UiArt::Icon(root, "Spinner", Spinner(), CENTRE, {160, 160});
    GameObject& caption = UiArt::Place(root, "Caption", CENTRE, {800, 80}, {0, 140});
    UiArt::Label(caption, "Text", "PLEASE WAIT", 52, UiArt::GOLD);
}

void BuildError(GameObject& root) {
    GameObject& frame = PopupFrame(root, "", {880, 680});
    auto& popup = PopupOn<ErrorPopup>(root, frame);
    // No fixed heading suits an error, so the title is left empty above and its text handed to the
    // popup to fill.
    popup.errorHeader = frame.FindChild("Title/Text")->GetComponent<engine::Text>();
    popup.errorDescription = &Body(frame, "Description", {760, 220}, {0, 300}, 44);
    popup.processAnim = UiArt::Icon(frame, "Busy", Spinner(), TOP, {70, 70}, {0, 455});
    // A container around the button lets the popup show or hide that row as a unit. The
    // description ends at 410, the busy icon spans 420 to 490 and this row 520 to 640, inside a
    // frame 680 high.
    GameObject& buttons = UiArt::Place(frame, "Buttons", TOP, {760, 120}, {0, 580});
    popup.botomUI = buttons;
    popup.resetButton =
        UiArt::CandyButton(buttons, "ResetBtn", "OK", CENTRE, {360, 120}, UiArt::GREEN_TOP, UiArt::GREEN_BOTTOM);
}

void BuildValidation(GameObject& root) {
    GameObject& frame = PopupFrame(root, "UPDATE", {880, 640});
    auto& popup = PopupOn<ValidationPopup>(root, frame);
    popup.Description = Body(frame, "Description", {760, 260}, {0, 310}, 44);
    // The single button of this popup sits on the centre line. It ends at 595 in a frame 640 high.
    popup.OkButton = UiArt::CandyButton(frame, "UpdateGame", "UPDATE", TOP, {420, 130}, UiArt::GREEN_TOP,
                                        UiArt::GREEN_BOTTOM, {0, 530});
}

// Lays out an icon with its amount and hands back two things: the section as the result, the
// amount's text through `quantity`. The number's area is 460 wide and centred at 0.62 of the
// section to balance the icon at 0.2.
GameObject& CurrencySection(GameObject& frame, const std::string& name, std::shared_ptr<engine::Sprite> icon,
                            float offset, engine::Ref<engine::Text>& quantity) {
    GameObject& section = UiArt::Place(frame, name, TOP, {700, 150}, {0, offset});
    UiArt::Icon(section, "Icon", std::move(icon), {0.2f, 0.5f}, {130, 130});
    GameObject& count = UiArt::Place(section, "Count", {0.62f, 0.5f}, {460, 140});
    quantity = UiArt::Label(count, "Text", "", 96, UiArt::GOLD);
    // Inactive by default, so a popup with a single kind of reward shows no empty line for the
    // other.
    section.SetActive(false);
    return section;
}

void BuildReward(GameObject& root) {
    GameObject& frame = PopupFrame(root, "YOU GOT", {880, 760});
    auto& popup = PopupOn<RewardPopup>(root, frame);
    // The sections are 150 high and their centres 160 apart, which leaves 10 between them when
    // both are shown. Their places are fixed, so one shown alone does not move to the middle.
    popup._coinSection = CurrencySection(frame, "Coins", UiArt::Coin(), 260, popup._quantityCoins);
    popup._crystalSection = CurrencySection(frame, "Gems", UiArt::Gem(), 420, popup._quantityCrystals);
    popup.OkButton =
        UiArt::CandyButton(frame, "Ok", "COLLECT", TOP, {420, 130}, UiArt::GREEN_TOP, UiArt::GREEN_BOTTOM, {0, 640});
}

void BuildPurchaseDialog(GameObject& root) {
    GameObject& frame = PopupFrame(root, "CONFIRM PURCHASE", {900, 700});
    auto& dialog = PopupOn<PurchaseDialog>(root, frame);
    UiArt::Icon(frame, "Gem", UiArt::Gem(), TOP, {150, 150}, {0, 260});
    dialog.productText = &Body(frame, "Product", {760, 90}, {0, 390}, 64);
    dialog.priceText = &Body(frame, "Price", {760, 80}, {0, 470}, 52);
    // The buttons mirror each other at 190 and -190. Being 340 wide, they stay 20 clear of the
    // centre line.
    dialog.confirmButton = UiArt::CandyButton(frame, "ConfirmPurchase", "BUY", TOP, {340, 120}, UiArt::GREEN_TOP,
                                              UiArt::GREEN_BOTTOM, {190, 600});
    dialog.cancelButton = UiArt::CandyButton(frame, "CancelPurchase", "CANCEL", TOP, {340, 120}, UiArt::RED_TOP,
                                             UiArt::RED_BOTTOM, {-190, 600});
}

// A close button in the top right corner of a frame.
engine::Button& CornerClose(GameObject& frame, const std::string& name) {
    // Anchored to the frame's top right and moved 30 inwards, so a button of 100 still overhangs
    // both edges by 20.
    return UiArt::CandyButton(frame, name, "X", {1, 0}, {100, 100}, UiArt::RED_TOP, UiArt::RED_BOTTOM, {-30, 30});
}

engine::Text& StruckLabel(GameObject& area, int fontSize, float strikeWidth) {
    engine::Text& text = UiArt::Label(area, "Text", "", fontSize, UiArt::LILAC);
    // The line does not follow the text, which is empty at this point; its width is the caller's
    // estimate for the expected amount.
    UiArt::Strike(text, strikeWidth);
    return text;
}

// An offer popup of class T: its frame with a line of description, the buy
// button whose caption is the price, and a close button. The offer's own
// contents go into the frame it returns.
template <typename T>
GameObject& OfferPopup(GameObject& root, const std::string& title, Vec2 size, const std::string& description,
                       engine::Ref<engine::Text> T::*price) {
    // Frame, then component, then contents: PopupOn needs the frame, and the fields set below
    // belong to the component.
    GameObject& frame = PopupFrame(root, title, size);
    auto& popup = PopupOn<T>(root, frame);
    popup.Description = Body(frame, "Description", {760, 90}, {0, 215}, 44);
    popup.Description->text = description;
    // Counting from size.y keeps the button's centre 160 above the frame's lower edge whatever the
    // popup's height. The caption is empty because it will show the price.
    engine::Button& buy = UiArt::CandyButton(frame, "BuyOffer", "", TOP, {460, 140}, UiArt::GREEN_TOP,
                                             UiArt::GREEN_BOTTOM, {0, size.y - 160});
    popup.OkButton = buy;
    // `price` is a pointer to the field, since the offers keep their price text under different
    // names. It also tells the compiler which T is meant.
    popup.*price = buy.Owner().FindChild("Caption")->GetComponent<engine::Text>();
    // Subscribing by reference is tied to the popup's lifetime, not to this function's. The button
    // lies below the popup's own root object.
    CornerClose(frame, "HideOffer").onClick.Subscribe([&popup] { popup.Hide(); });
    return frame;
}

void BuildNoMoney(GameObject& root) {
    GameObject& frame =
        OfferPopup(root, "OUT OF COINS?", {900, 980}, "Top up and keep spinning!", &NoMoneyPopup::_priceText);
    // The component was attached inside OfferPopup, whose result is the frame, so it has to be
    // looked up on the root.
    auto& popup = *root.GetComponent<NoMoneyPopup>();
    UiArt::Icon(frame, "Gem", UiArt::Gem(), TOP, {170, 170}, {-180, 380});
    popup._countCrystals = Body(frame, "Gems", {300, 150}, {100, 380}, 110);
    popup._countCrystals->color = UiArt::GOLD;
    UiArt::Icon(frame, "Coin", UiArt::Coin(), TOP, {130, 130}, {-220, 580});
    popup._countCoins = Body(frame, "Coins", {460, 120}, {90, 580}, 80);
    popup._countCoins->color = UiArt::MINT;
}

void BuildFirstPurchase(GameObject& root) {
    GameObject& frame =
        OfferPopup(root, "STARTER PACK", {900, 940}, "Once only: triple gems!", &FirstPurchasePopup::_price);
    auto& popup = *root.GetComponent<FirstPurchasePopup>();
    UiArt::Icon(frame, "Gem", UiArt::Gem(), TOP, {220, 220}, {-170, 430});
    popup._quantityCrystal = Body(frame, "Gems", {300, 160}, {130, 460}, 130);
    popup._quantityCrystal->color = UiArt::GOLD;
    // Sits directly above the new amount: this area covers 300 to 380, the next one 380 to 540,
    // both centred 130 to the right.
    GameObject& old = UiArt::Place(frame, "OldGems", TOP, {200, 80}, {130, 340});
    popup._oldQuantityCrystal = StruckLabel(old, 60, 110);
}

// The parts both kinds of row share: the panel, the icon, the amount and the
// buy button whose caption is the price.
void BuildCell(GameObject& root, ProductBase& cell, std::shared_ptr<engine::Sprite> icon, const std::string& buy) {
    // The row's panel goes on the root itself, while the icon and amounts below use fractions of
    // it. They scale with whatever height the grid gives the row; the button keeps its fixed size.
    UiArt::PanelImage(root, UiArt::BERRY_TOP, UiArt::BERRY_BOTTOM);
    UiArt::RegionIcon(root, "Icon", std::move(icon), {0.03f, 0.12f}, {0.21f, 0.88f});
    GameObject& count = UiArt::Region(root, "Count", {0.22f, 0.15f}, {0.62f, 0.85f});
    cell.currencyCount = UiArt::Label(count, "Text", "", 84, UiArt::GOLD);
    // Overlaps the plain amount's area, shifted down by a tenth of the height, so showing both at
    // once would draw one number over the other. It begins inactive.
    GameObject& bonus = UiArt::Region(root, "BonusCount", {0.22f, 0.25f}, {0.62f, 0.95f});
    cell.bonusCurrencyCount = UiArt::Label(bonus, "Text", "", 84, UiArt::MINT);
    cell.bonusCurrencyCount->Owner().SetActive(false);
    // Lets the font size adapt to the region, as amounts vary in length while the region is a
    // fixed fraction of the row.
    for (engine::Text* text : {cell.currencyCount.Get(), cell.bonusCurrencyCount.Get()}) text->bestFit = true;
    // The button is named by the caller, so that the two row kinds can carry different operations.
    // Its right edge stays 30 inside the row: centred at -180, half of it is 150.
    engine::Button& button =
        UiArt::CandyButton(root, buy, "", {1, 0.5f}, {300, 110}, UiArt::GREEN_TOP, UiArt::GREEN_BOTTOM, {-180, 0});
    cell.buyButton = button;
    cell.price = button.Owner().FindChild("Caption")->GetComponent<engine::Text>();
}

void BuildRealCell(GameObject& root) {
    auto& cell = root.AddComponent<ProductReal>();
    BuildCell(root, cell, UiArt::Gem(), "BuyConsumable");
    // Occupies the top third of the row, above most of the bonus amount. It is hidden until an old
    // value is to be shown.
    GameObject& old = UiArt::Region(root, "OldCount", {0.22f, 0.02f}, {0.62f, 0.34f});
    cell._oldPrice = StruckLabel(old, 40, 80);
    cell._oldPrice->Owner().SetActive(false);
    // The bonus amount comes with its badge.
    GameObject& badge = UiArt::Place(cell.bonusCurrencyCount->Owner(), "Badge", {0, 0}, {110, 52}, {-30, 0});
    // The badge hangs under the bonus text's object and so follows its visibility with no extra
    // code. BuildCell has to run first, because it creates that text.
    UiArt::PanelImage(badge, UiArt::RED_TOP, UiArt::RED_BOTTOM, false);
    UiArt::Label(badge, "Text", "x2", 36);
}

void BuildHardCell(GameObject& root) {
    auto& cell = root.AddComponent<ProductHard>();
    BuildCell(root, cell, UiArt::Coin(), "TryBuy");
    // The price is in gems: a gem before the number.
    UiArt::Icon(cell.buyButton->Owner(), "Gem", UiArt::Gem(), {0, 0.5f}, {70, 70}, {50, 0});
}

void BuildOfferCell(GameObject& root) {
    auto& cell = root.AddComponent<ProductOffer>();
    UiArt::PanelImage(root, UiArt::RED_TOP, UiArt::BERRY_BOTTOM);
    // Here the cell's root plays the part of the frame. The width is that of a panel's cell area,
    // 1000 - 2 * 20 = 960, and must be updated with those numbers.
    BulbRow(root, 960, 20);
    GameObject& title = UiArt::Region(root, "Title", {0.05f, 0.08f}, {0.95f, 0.28f});
    cell.title = UiArt::Label(title, "Text", "", 76, UiArt::GOLD);
    UiArt::RegionIcon(root, "Gem", UiArt::Gem(), {0.04f, 0.28f}, {0.26f, 0.78f});
    GameObject& gems = UiArt::Region(root, "Gems", {0.26f, 0.28f}, {0.52f, 0.60f});
    cell.currencyCount = UiArt::Label(gems, "Text", "", 110, UiArt::GOLD);
    // Starts at 0.46 of the width, while the gems region ends at 0.52, so the struck old amount
    // tucks in against the new one.
    GameObject& old = UiArt::Region(root, "OldGems", {0.46f, 0.28f}, {0.62f, 0.52f});
    cell._oldQuantity = StruckLabel(old, 60, 90);
    GameObject& coins = UiArt::Region(root, "Coins", {0.26f, 0.60f}, {0.70f, 0.84f});
    cell.bonusCurrencyCount = UiArt::Label(coins, "Text", "", 64, UiArt::MINT);
    cell.bonusCurrencyCount->style.horizontal = engine::HorizontalAlign::Left;
    // Without wrapping the amount stays on one line instead of breaking at a space between digit
    // groups.
    cell.bonusCurrencyCount->style.wrap = false;
    // The coin goes with the coins text, so it hides with it.
    GameObject& coinsText = cell.bonusCurrencyCount->Owner();
    // Keeps the first 90 units free for the coin. Centred 50 before the text's edge and 76 wide,
    // it fills the stretch from 88 to 12 left of it.
    coinsText.transform.Stretch(90, 0, 0, 0);
    UiArt::Icon(coinsText, "Coin", UiArt::Coin(), {0, 0.5f}, {76, 76}, {-50, 0});
    for (engine::Text* text : {cell.currencyCount.Get(), cell.bonusCurrencyCount.Get()}) text->bestFit = true;
    engine::Button& button =
        UiArt::CandyButton(root, "BuyOffer", "", {0.81f, 0.56f}, {300, 140}, UiArt::GREEN_TOP, UiArt::GREEN_BOTTOM);
    cell.buyButton = button;
    cell.price = button.Owner().FindChild("Caption")->GetComponent<engine::Text>();
}

// One rectangle for the dark panel and the tab panels, so that any of them covers the others. Its
// upper edge is 1165 - 685 = 480 below the top of the body, 20 under the tab row.
constexpr Vec2 PANEL_SIZE{1000, 1370};
constexpr Vec2 PANEL_CENTRE{0, 1165};

GameObject& Panel(GameObject& body, const std::string& name, float maxCellHeight) {
    GameObject& panel = UiArt::Place(body, name, TOP, PANEL_SIZE, PANEL_CENTRE);
    GameObject& cells = UiArt::Fill(panel, "Cells", 20);
    // A cap on the cell height, set per panel: 300 for the gem and coin rows, 660 for the offers.
    cells.AddComponent<CellGrid>().maxCellHeight = maxCellHeight;
    return panel;
}

// One pill of the balance bar: the currency's icon and its amount.
engine::Text& BalancePill(GameObject& bar, const std::string& name, std::shared_ptr<engine::Sprite> icon,
                          float anchorX) {
    GameObject& pill = UiArt::Place(bar, name, {anchorX, 0.5f}, {440, 96});
    UiArt::PanelImage(pill, Color::Rgb(0x1A0633), Color::Rgb(0x2E0B52));
    UiArt::Icon(pill, "Icon", std::move(icon), {0, 0.5f}, {96, 96}, {30, 0});
    GameObject& amount = UiArt::Fill(pill, "Amount");
    // Overrides the insets given by Fill. The icon, centred 30 into the pill and 96 wide, sticks
    // out 18 on the left and ends at 78, so 90 keeps the number clear of it.
    amount.transform.Stretch(90, 0, 24, 0);
    engine::Text& text = UiArt::Label(amount, "Text", "", 56, Color::White());
    text.bestFit = true;
    return text;
}

void BuildBalanceBar(GameObject& body) {
    GameObject& bar = UiArt::Place(body, "Balance", TOP, {960, 100}, {0, 250});
    auto& balance = bar.AddComponent<BalanceBar>();
    balance.coinsText = BalancePill(bar, "Coins", UiArt::Coin(), 0.26f);
    balance.gemsText = BalancePill(bar, "Gems", UiArt::Gem(), 0.74f);
}

// A tab button with its highlight, a golden face shown when it is chosen.
engine::Button& Tab(GameObject& tabs, const std::string& name, const std::string& caption, float x,
                    engine::Ref<GameObject>& highlight) {
    // The name is joined from a prefix and the panel's key, for example "OpenPanelGems", and
    // matches the panel called "PanelGems".
    engine::Button& button = UiArt::CandyButton(tabs, "OpenPanel" + name, caption, CENTRE, {300, 110}, UiArt::BERRY_TOP,
                                                UiArt::BERRY_BOTTOM, {x, 0});
    GameObject& chosen = UiArt::Fill(button.Owner(), "Chosen");
    // Lies over the whole button, so raycasts are switched off for it and presses still reach the
    // button.
    UiArt::PanelImage(chosen, Color::Rgb(0xFFE98A), Color::Rgb(0xE09A00)).raycastTarget = false;
    chosen.SetSiblingIndex(0);  // below the caption
    chosen.SetActive(false);
    // Written through the reference so that the caller's list entry refers to this face; the
    // button is returned separately.
    highlight = chosen;
    return button;
}

}  // namespace

void UiTemplates::Register(engine::Resources& resources) {
    resources.Register(UIRoot::PLEASE_WAIT_PATH, BuildPleaseWait);
    PopupTemplates::Register<ErrorPopup>(resources, "Error", BuildError);
    PopupTemplates::Register<ValidationPopup>(resources, "Validation", BuildValidation);
    PopupTemplates::Register<RewardPopup>(resources, "Reward", BuildReward);
    PopupTemplates::Register<PurchaseDialog>(resources, "PurchaseDialog", BuildPurchaseDialog);
    PopupTemplates::Register<NoMoneyPopup>(resources, "NoMoney", BuildNoMoney);
    PopupTemplates::Register<FirstPurchasePopup>(resources, "FirstPurchase", BuildFirstPurchase);
    // The cells use the class's public path constants, which BuildShop also stores in the shop.
    // Popups go through PopupTemplates with their class and a short name.
    resources.Register(REAL_CELL, BuildRealCell);
    resources.Register(HARD_CELL, BuildHardCell);
    resources.Register(OFFER_CELL, BuildOfferCell);
}

Shop& UiTemplates::BuildShop(GameObject& parent) {
    GameObject& root = parent.CreateChild("Shop");
    root.transform.Stretch();
    GameObject& body = UiArt::Fill(root, "Body");
    GameObject& background = UiArt::Fill(body, "Background");
    background.AddComponent<engine::Image>().color = DIM;
    UiArt::PanelImage(UiArt::Fill(background, "Frame", 24), UiArt::NIGHT_TOP, UiArt::NIGHT_BOTTOM);
    // The dimming panel and the three panels must be the last four of the
    // body's eight children: the title and the close button share one.
    GameObject& header = UiArt::Fill(body, "Header");
    GameObject& title = UiArt::Place(header, "Title", TOP, {700, 140}, {0, 120});
    UiArt::Label(title, "Text", "SHOP", 120, UiArt::GOLD);
    UiArt::Icon(title, "Gem", UiArt::Gem(), {0, 0.5f}, {100, 100}, {70, 0});
    UiArt::Icon(title, "Coin", UiArt::Coin(), {1, 0.5f}, {100, 100}, {-70, 0});
    engine::Button& closeButton = UiArt::CandyButton(header, "CloseShop", "X", {1, 0}, {110, 110}, UiArt::RED_TOP,
                                                     UiArt::RED_BOTTOM, {-100, 110});
    BuildBalanceBar(body);
    GameObject& tabs = UiArt::Place(body, "Tabs", TOP, {980, 120}, {0, 400});

    auto& shop = root.AddComponent<Shop>();
    shop.closeButton = closeButton;
    // Paths rather than built cells: no row is created in this function, and the grids start out
    // empty.
    shop._realShopItem = REAL_CELL;
    shop._hardShopItem = HARD_CELL;
    shop._offerShopItem = OFFER_CELL;
    struct TabLook {
        const char* name;
        const char* caption;
        float x;
        float maxCellHeight;
    };
    // Position in this list is meaning: the container fields below take panels 0, 1 and 2. A new
    // tab also needs room, as three tabs already span -475 to 475 in a row 980 wide.
    for (const TabLook& look : {TabLook{"Gems", "GEMS", -325, 300}, TabLook{"Coins", "COINS", 0, 300},
                                TabLook{"Offers", "OFFERS", 325, 660}}) {
        // The inner emplace_back makes an empty highlight and returns it for Tab to fill at once.
        // The three lists grow in step, so index 1 is the coins button, highlight and panel alike.
        shop.panelButtons.emplace_back(&Tab(tabs, look.name, look.caption, look.x, shop.tabHighlights.emplace_back()));
        shop.shopPanels.emplace_back(Panel(body, "Panel" + std::string(look.name), look.maxCellHeight));
    }
    // Adding it after the loop gives it the last place in the body, above the panels. A child
    // inserted after this line would break the order the body has to keep.
    GameObject& dark = UiArt::Place(body, "DarkPanel", TOP, PANEL_SIZE, PANEL_CENTRE);
    UiArt::PanelImage(dark, Color::Rgb(0x24093F), UiArt::NIGHT_BOTTOM, false);
    shop.darkPanel = dark;
    // Looks up the "Cells" child that Panel made; the name has to stay the same in both places.
    shop._realShopContainer = shop.shopPanels[0]->FindChild("Cells");
    shop._hardShopContainer = shop.shopPanels[1]->FindChild("Cells");
    shop._offerShopContainer = shop.shopPanels[2]->FindChild("Cells");
    // Switched off after the wiring is done, so the returned shop is complete but not visible
    // until its object is activated.
    root.SetActive(false);
    return shop;
}
