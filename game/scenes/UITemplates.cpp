/*
 * Builds the UI object trees in code: popups, the please-wait overlay, shop rows and the shop
 * window. Register hands one builder per resource path to the resource store, and each builder
 * fills the root object it is given. Builders work from the outside in: dim layer, frame, then the
 * popup or cell component, whose fields are pointed at the texts and buttons created for it. The
 * component must exist before its parts are wired, and some parts are found again by child name,
 * so names such as Title/Text, Caption and Cells are part of the wiring. The shop window is built
 * directly by BuildShop and refers to its rows by path.
 */
#include "game/scenes/UITemplates.h"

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
#include "game/scenes/UIArt.h"
#include "game/ui/BalanceBar.h"
#include "game/ui/ErrorPopup.h"
#include "game/ui/LinkPopup.h"
#include "game/ui/PleaseWait.h"
#include "game/ui/PopupLight.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/UIRoot.h"
#include "game/ui/ValidationPopup.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// Anchors are fractions of the parent. Offsets are in pixels from the anchor to the centre of the
// child, with y growing downwards, so TOP with {0, 110} puts a centre 110 px below the top edge.
constexpr Vec2 TOP{0.5f, 0};
constexpr Vec2 CENTRE{0.5f, 0.5f};
// Shared by the popups' dim layer and the shop background, so both darken the scene equally.
constexpr Color DIM = Color::Black().WithAlpha(0.65f);
constexpr int BULBS = 18;
// How far towards gold the frame lights up as a popup opens.
constexpr float OPEN_FLASH_HEIGHT = 0.4f;

// The sprite is cached under its key, so the bulbs share one picture. Another drawing needs a key
// of its own, or it would get this one.
std::shared_ptr<engine::Sprite> Bulb() {
    return engine::ArtCache::Get("ui/bulb", [] {
        engine::Canvas canvas(40, 40);
        // The glow fades to full transparency at its rim, so the bulb has no hard edge. The bright
        // core is filled afterwards because later fills cover earlier ones.
        canvas.Fill(engine::Shapes::Circle(canvas.Centre(), 19),
                    engine::Paint::Radial(canvas.Centre(), 19, Color::White(), Color::Rgb(0xFFC107).WithAlpha(0)));
        canvas.Fill(engine::Shapes::Circle(canvas.Centre(), 8), engine::Paint::Solid(Color::Rgb(0xFFFDE7)));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> Spinner() {
    return engine::ArtCache::Get("ui/spinner", [] {
        engine::Canvas canvas(160, 160);
        // The arc covers 290 of 360 degrees; the gap is what makes its turning visible.
        canvas.Fill(engine::Shapes::Arc(canvas.Centre(), 64, 18, 0, 290),
                    engine::Paint::Linear({0, 0}, {160, 160}, UIArt::GOLD, UIArt::BERRY_TOP));
        return canvas.ToSprite();
    });
}

// Twinkling bulbs along the top edge of a frame `width` wide.
void BulbRow(GameObject& frame, float width, int bulbs) {
    // The row is 40 px wider than the span of the bulb centres on each of its two sides taken
    // together: at width 900 it is 820 wide, while the centres span 780.
    GameObject& lights = UIArt::Place(frame, "Lights", TOP, {width - 80, 40}, {0, 26});
    lights.AddComponent<PopupLight>();
    for (int i = 0; i < bulbs; ++i) {
        // Spreads the centres evenly from one end to the other. For width 900 and 18 bulbs they
        // run from -390 to 390 in steps of 780 / 17, about 45.9 px. The divisor is bulbs - 1, so a
        // row needs at least two bulbs.
        const float x = -(width - 120) / 2 + i * (width - 120) / (bulbs - 1);
        UIArt::Icon(lights, "Bulb", Bulb(), CENTRE, {34, 34}, {x, 0});
    }
}

// Also stretches the root itself, so whatever is anchored to it later is placed relative to the
// whole parent area. Call it before adding other children: siblings are drawn in order, and the
// dim layer belongs underneath.
GameObject& Dimmer(GameObject& root) {
    root.transform.Stretch();
    GameObject& dim = UIArt::Fill(root, "Dim");
    dim.AddComponent<engine::Image>().color = DIM;
    return dim;
}

// A rimmed popup panel in the middle of the screen with twinkling bulbs
// along its top edge and a title.
GameObject& PopupFrame(GameObject& root, const std::string& title, Vec2 size) {
    Dimmer(root);
    GameObject& frame = UIArt::Place(root, "Frame", CENTRE, size);
    UIArt::PanelImage(frame, UIArt::BERRY_TOP, UIArt::NIGHT_BOTTOM);
    // The opening: a golden flash of the frame while the popup shakes it.
    auto& animator = frame.AddComponent<engine::Animator>();
    // Keeps the opening animation running while the time scale is 0, as it is when the game is
    // stopped for an advert.
    animator.useUnscaledTime = true;
    animator.Map(Popup::OPEN_TRIGGER, engine::Clip::Flash(UIArt::GOLD.WithAlpha(OPEN_FLASH_HEIGHT), 0.35f));
    BulbRow(frame, size.x, BULBS);
    // BuildError looks this label up by the path Title/Text, so both names have to stay in step
    // with it.
    GameObject& header = UIArt::Place(frame, "Title", TOP, {size.x - 60, 110}, {0, 110});
    UIArt::OneLine(UIArt::Label(header, "Text", title, 72, UIArt::GOLD));
    return frame;
}

// The popup of class T on `root`, opening with its frame's animation.
template <typename T>
T& PopupOn(GameObject& root, GameObject& frame) {
    // The component sits on the root, so it governs the dim layer as well as the frame. The
    // animation target is the frame alone, which leaves the dim layer still while the panel moves.
    auto& popup = root.AddComponent<T>();
    popup.TargetOpenAnimation = frame;
    return popup;
}

// The given name goes to the area, and the label is its child called Text. The label starts empty;
// its content is set through the returned reference or through the popup field that keeps it.
engine::Text& Body(GameObject& frame, const std::string& name, Vec2 size, Vec2 offset, int fontSize) {
    GameObject& area = UIArt::Place(frame, name, TOP, size, offset);
    return UIArt::Label(area, "Text", "", fontSize);
}

void BuildPleaseWait(GameObject& root) {
    Dimmer(root);
    // This overlay has no frame and no opening animation, so it does not go through PopupFrame and
    // PopupOn.
    auto& overlay = root.AddComponent<PleaseWait>();
    overlay.Spiner = UIArt::Icon(root, "Spinner", Spinner(), CENTRE, {160, 160});
    GameObject& caption = UIArt::Place(root, "Caption", CENTRE, {800, 80}, {0, 140});
    UIArt::Label(caption, "Text", "PLEASE WAIT", 52, UIArt::GOLD);
}

void BuildError(GameObject& root) {
    GameObject& frame = PopupFrame(root, "", {880, 680});
    auto& popup = PopupOn<ErrorPopup>(root, frame);
    // The header is the frame's own title label, so the popup can change the title for each error
    // instead of having a second text over it.
    popup.errorHeader = frame.FindChild("Title/Text")->GetComponent<engine::Text>();
    popup.errorDescription = &Body(frame, "Description", {760, 220}, {0, 300}, 44);
    // The spinner fits between the two neighbours: the description ends at y 410, the spinner
    // covers 420 to 490 and the buttons start at 520.
    popup.processAnim = UIArt::Icon(frame, "Busy", Spinner(), TOP, {70, 70}, {0, 455});
    // The button gets a container of its own, so the popup can treat the whole bottom strip as one
    // object, apart from the spinner above it.
    GameObject& buttons = UIArt::Place(frame, "Buttons", TOP, {760, 120}, {0, 580});
    popup.botomUI = buttons;
    popup.resetButton =
        UIArt::CandyButton(buttons, "ResetBtn", "OK", CENTRE, {360, 120}, UIArt::GREEN_TOP, UIArt::GREEN_BOTTOM);
}

void BuildLink(GameObject& root) {
    GameObject& frame = PopupFrame(root, LinkPopup::HEADER, {880, 600});
    auto& popup = PopupOn<LinkPopup>(root, frame);
    popup.Description = Body(frame, "Address", {780, 240}, {0, 300}, 40);
    popup.OkButton =
        UIArt::CandyButton(frame, "CloseLink", "OK", TOP, {360, 120}, UIArt::GREEN_TOP, UIArt::GREEN_BOTTOM, {0, 500});
}

void BuildValidation(GameObject& root) {
    GameObject& frame = PopupFrame(root, "UPDATE", {880, 640});
    auto& popup = PopupOn<ValidationPopup>(root, frame);
    popup.Description = Body(frame, "Description", {760, 260}, {0, 310}, 44);
    // Two 360 px buttons centred at -200 and 200 cover -380 to -20 and 20 to 380, which leaves a
    // 40 px gap inside the 880 px frame.
    popup.OkButton = UIArt::CandyButton(frame, "ToPlayMarket", "UPDATE", TOP, {360, 130}, UIArt::GREEN_TOP,
                                        UIArt::GREEN_BOTTOM, {-200, 530});
    popup.hideButton =
        UIArt::CandyButton(frame, "Hide", "LATER", TOP, {360, 130}, UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM, {200, 530});
}

// Hands back two things: the section as the result, and its number label through the quantity
// reference, which is the caller's own field.
GameObject& CurrencySection(GameObject& frame, const std::string& name, std::shared_ptr<engine::Sprite> icon,
                            float offset, engine::Ref<engine::Text>& quantity) {
    GameObject& section = UIArt::Place(frame, name, TOP, {700, 150}, {0, offset});
    UIArt::Icon(section, "Icon", std::move(icon), {0.2f, 0.5f}, {130, 130});
    // From 30 px right of the icon to the frame's inner edge: a long number
    // shrinks to fit rather than reaching the icon.
    GameObject& count = UIArt::Place(section, "Count", {0.655f, 0.5f}, {440, 140});
    quantity = UIArt::OneLine(UIArt::Label(count, "Text", "", 96, UIArt::GOLD));
    // Starts hidden, so a currency stays out of sight until its section is switched on.
    section.SetActive(false);
    return section;
}

void BuildPurchaseDialog(GameObject& root) {
    GameObject& frame = PopupFrame(root, "CONFIRM PURCHASE", {900, 700});
    auto& dialog = PopupOn<PurchaseDialog>(root, frame);
    UIArt::Icon(frame, "Gem", UIArt::Gem(), TOP, {150, 150}, {0, 260});
    // These two fields take the address of the label, while the button fields below take the
    // button itself.
    dialog.productText = &Body(frame, "Product", {760, 90}, {0, 390}, 64);
    dialog.priceText = &Body(frame, "Price", {760, 80}, {0, 470}, 52);
    dialog.confirmButton = UIArt::CandyButton(frame, "ConfirmPurchase", "BUY", TOP, {340, 120}, UIArt::GREEN_TOP,
                                              UIArt::GREEN_BOTTOM, {190, 600});
    dialog.cancelButton = UIArt::CandyButton(frame, "CancelPurchase", "CANCEL", TOP, {340, 120}, UIArt::RED_TOP,
                                             UIArt::RED_BOTTOM, {-190, 600});
}

// A close button in the top right corner of a frame.
engine::Button& CornerClose(GameObject& frame, const std::string& name) {
    // The centre lies 30 px inside the corner and the button is 100 px wide, so it overhangs the
    // frame by 20 px at the top and at the right.
    return UIArt::CandyButton(frame, name, "X", {1, 0}, {100, 100}, UIArt::RED_TOP, UIArt::RED_BOTTOM, {-30, 30});
}

engine::Text& StruckLabel(GameObject& area, int fontSize, float strikeWidth) {
    engine::Text& text = UIArt::Label(area, "Text", "", fontSize, UIArt::LILAC);
    // The label is still empty here, so the strike cannot be sized from its text; the caller
    // chooses a width to suit the expected number.
    UIArt::Strike(text, strikeWidth);
    return text;
}

// An offer popup of class T: its frame with a line of description, the buy
// button whose caption is the price, and a close button. The offer's own
// contents go into the frame it returns.
template <typename T>
GameObject& OfferPopup(GameObject& root, const std::string& title, Vec2 size, const std::string& description,
                       engine::Ref<engine::Text> T::*price) {
    // The price field comes as a pointer to member. Access is checked where the member is named,
    // so UITemplates can name a private field and this helper can still fill it. The same argument
    // tells the compiler which popup class T is.
    GameObject& frame = PopupFrame(root, title, size);
    auto& popup = PopupOn<T>(root, frame);
    popup.Description = Body(frame, "Description", {760, 90}, {0, 215}, 44);
    popup.Description->text = description;
    // The position follows the frame height: at 980 the centre is at 820 and the button ends at
    // 890, so 90 px stay free below it whatever the height.
    engine::Button& buy = UIArt::CandyButton(frame, "BuyOffer", "", TOP, {460, 140}, UIArt::GREEN_TOP,
                                             UIArt::GREEN_BOTTOM, {0, size.y - 160});
    popup.OkButton = buy;
    // The caption label is a child the button builder creates; making it the price field lets the
    // popup write the price straight onto the button.
    popup.*price = buy.Owner().FindChild("Caption")->GetComponent<engine::Text>();
    // The capture by reference outlives this function because it refers to the component on the
    // root, and the button is a descendant of that same root. The buy button gets no handler here;
    // the popup only receives it as OkButton.
    CornerClose(frame, "HideOffer").onClick.Subscribe([&popup] { popup.Hide(); });
    return frame;
}

// The parts both kinds of row share: the panel, the icon, the amount and the
// buy button whose caption is the price.
void BuildCell(GameObject& root, ProductBase& cell, std::shared_ptr<engine::Sprite> icon, const std::string& buy) {
    // The component must already be on the root, since its fields are filled here. Regions are
    // fractions of the row, so they follow the size the row is given, while the button keeps a
    // fixed pixel size at the right edge.
    UIArt::PanelImage(root, UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM);
    UIArt::RegionIcon(root, "Icon", std::move(icon), {0.03f, 0.12f}, {0.21f, 0.88f});
    GameObject& count = UIArt::Region(root, "Count", {0.22f, 0.15f}, {0.62f, 0.85f});
    cell.currencyCount = UIArt::Label(count, "Text", "", 84, UIArt::GOLD);
    // Covers nearly the same area as the plain count but sits a tenth of the row lower, which
    // leaves room above for the struck-out amount of a real-money row.
    GameObject& bonus = UIArt::Region(root, "BonusCount", {0.22f, 0.25f}, {0.62f, 0.95f});
    cell.bonusCurrencyCount = UIArt::Label(bonus, "Text", "", 84, UIArt::MINT);
    // Hidden at first, because the two amounts overlap and would be drawn over each other.
    cell.bonusCurrencyCount->Owner().SetActive(false);
    for (engine::Text* text : {cell.currencyCount.Get(), cell.bonusCurrencyCount.Get()}) UIArt::OneLine(*text);
    engine::Button& button =
        UIArt::CandyButton(root, buy, "", {1, 0.5f}, {300, 110}, UIArt::GREEN_TOP, UIArt::GREEN_BOTTOM, {-180, 0});
    cell.buyButton = button;
    cell.price = button.Owner().FindChild("Caption")->GetComponent<engine::Text>();
}

void BuildHardCell(GameObject& root) {
    auto& cell = root.AddComponent<ProductHard>();
    // Must run before the lines below, which use the button it stores in the cell.
    BuildCell(root, cell, UIArt::Coin(), "TryBuy");
    // The price is in gems: a gem before the number, which is centred in the
    // room right of the gem so that "1 000" keeps clear of it.
    GameObject& button = cell.buyButton->Owner();
    // On the 300 px button the gem covers 15 to 85 and the caption gets 95 to 285.
    UIArt::Icon(button, "Gem", UIArt::Gem(), {0, 0.5f}, {70, 70}, {50, 0});
    button.FindChild("Caption")->transform.Stretch(95, 0, 15, 0);
}

// Shared by the three panels and the dark panel, so the dark one covers them exactly. Centred at
// 1165 and 1370 high, a panel runs from 480 to 1850; the tabs end at 460, 20 px above it.
constexpr Vec2 PANEL_SIZE{1000, 1370};
constexpr Vec2 PANEL_CENTRE{0, 1165};

GameObject& Panel(GameObject& body, const std::string& name, float maxCellHeight) {
    GameObject& panel = UIArt::Place(body, name, TOP, PANEL_SIZE, PANEL_CENTRE);
    // BuildShop finds this object by the name Cells and gives it to the shop as the container for
    // rows. The 20 px margin makes it 960 px wide.
    GameObject& cells = UIArt::Fill(panel, "Cells", 20);
    cells.AddComponent<CellGrid>().maxCellHeight = maxCellHeight;
    return panel;
}

// One pill of the balance bar: the currency's icon and its amount.
engine::Text& BalancePill(GameObject& bar, const std::string& name, std::shared_ptr<engine::Sprite> icon,
                          float anchorX) {
    GameObject& pill = UIArt::Place(bar, name, {anchorX, 0.5f}, {440, 96});
    UIArt::PanelImage(pill, Color::Rgb(0x1A0633), Color::Rgb(0x2E0B52));
    UIArt::Icon(pill, "Icon", std::move(icon), {0, 0.5f}, {96, 96}, {30, 0});
    GameObject& amount = UIArt::Fill(pill, "Amount");
    // The icon is centred 30 px from the left edge and reaches to 78, so the amount starts at 90,
    // clear of it.
    amount.transform.Stretch(90, 0, 24, 0);
    return UIArt::OneLine(UIArt::Label(amount, "Text", "", 56, Color::White()));
}

void BuildBalanceBar(GameObject& body) {
    GameObject& bar = UIArt::Place(body, "Balance", TOP, {960, 100}, {0, 250});
    auto& balance = bar.AddComponent<BalanceBar>();
    // The anchors lie equally far from the middle. On the 960 px bar the pills cover about 30 to
    // 470 and 490 to 930.
    balance.coinsText = BalancePill(bar, "Coins", UIArt::Coin(), 0.26f);
    balance.gemsText = BalancePill(bar, "Gems", UIArt::Gem(), 0.74f);
}

// A tab button with its highlight, a golden face shown when it is chosen.
engine::Button& Tab(GameObject& tabs, const std::string& name, const std::string& caption, float x,
                    engine::Ref<GameObject>& highlight) {
    engine::Button& button = UIArt::CandyButton(tabs, "OpenPanel" + name, caption, CENTRE, {300, 110}, UIArt::BERRY_TOP,
                                                UIArt::BERRY_BOTTOM, {x, 0});
    GameObject& chosen = UIArt::Fill(button.Owner(), "Chosen");
    // The golden face lies over the button's own face, so it must not catch presses, or the chosen
    // tab would take them away from the button.
    UIArt::PanelImage(chosen, Color::Rgb(0xFFE98A), Color::Rgb(0xE09A00)).raycastTarget = false;
    chosen.SetSiblingIndex(0);  // below the caption
    chosen.SetActive(false);
    highlight = chosen;
    return button;
}

}  // namespace

void UITemplates::BuildReward(GameObject& root) {
    GameObject& frame = PopupFrame(root, "YOU GOT", {880, 760});
    auto& popup = PopupOn<RewardPopup>(root, frame);
    // Each call fills two fields: the section through the assignment and the number through the
    // last argument. The offsets are 160 apart for sections 150 high, so both can be shown at
    // once.
    popup._coinSection = CurrencySection(frame, "Coins", UIArt::Coin(), 260, popup._quantityCoins);
    popup._crystalSection = CurrencySection(frame, "Gems", UIArt::Gem(), 420, popup._quantityCrystals);
    popup.OkButton =
        UIArt::CandyButton(frame, "Ok", "COLLECT", TOP, {420, 130}, UIArt::GREEN_TOP, UIArt::GREEN_BOTTOM, {0, 640});
}

void UITemplates::BuildNoMoney(GameObject& root) {
    GameObject& frame =
        OfferPopup(root, "OUT OF COINS?", {900, 980}, "Top up and keep spinning!", &NoMoneyPopup::_priceText);
    // OfferPopup returns the frame, so the popup it added is fetched from the root again to wire
    // the fields particular to this offer.
    auto& popup = *root.GetComponent<NoMoneyPopup>();
    UIArt::Icon(frame, "Gem", UIArt::Gem(), TOP, {170, 170}, {-180, 380});
    popup._countCrystals = Body(frame, "Gems", {300, 150}, {100, 380}, 110);
    popup._countCrystals->color = UIArt::GOLD;
    UIArt::Icon(frame, "Coin", UIArt::Coin(), TOP, {130, 130}, {-220, 580});
    popup._countCoins = Body(frame, "Coins", {460, 120}, {90, 580}, 80);
    popup._countCoins->color = UIArt::MINT;
}

void UITemplates::BuildFirstPurchase(GameObject& root) {
    GameObject& frame =
        OfferPopup(root, "STARTER PACK", {900, 940}, "Once only: triple gems!", &FirstPurchasePopup::_price);
    auto& popup = *root.GetComponent<FirstPurchasePopup>();
    UIArt::Icon(frame, "Gem", UIArt::Gem(), TOP, {220, 220}, {-170, 430});
    popup._quantityCrystal = Body(frame, "Gems", {300, 160}, {130, 460}, 130);
    popup._quantityCrystal->color = UIArt::GOLD;
    // The old amount stands right above the new one: it covers y 300 to 380, and the new amount
    // starts at 380.
    GameObject& old = UIArt::Place(frame, "OldGems", TOP, {200, 80}, {130, 340});
    popup._oldQuantityCrystal = StruckLabel(old, 60, 110);
}

void UITemplates::BuildRealCell(GameObject& root) {
    auto& cell = root.AddComponent<ProductReal>();
    BuildCell(root, cell, UIArt::Gem(), "BuyConsumable");
    // This label stands above the amount, not beside the price on the button. It overlaps the
    // plain count, so it starts hidden like the bonus amount.
    GameObject& old = UIArt::Region(root, "OldCount", {0.22f, 0.02f}, {0.62f, 0.34f});
    cell._oldPrice = StruckLabel(old, 40, 80);
    cell._oldPrice->Owner().SetActive(false);
    // The bonus amount comes with its badge.
    GameObject& badge = UIArt::Place(cell.bonusCurrencyCount->Owner(), "Badge", {0, 0}, {110, 52}, {-30, 0});
    UIArt::PanelImage(badge, UIArt::RED_TOP, UIArt::RED_BOTTOM, false);
    UIArt::Label(badge, "Text", "x2", 36);
}

void UITemplates::BuildOfferCell(GameObject& root) {
    // The layout differs too much for BuildCell, so the base fields (both amounts, the button and
    // the price) are wired here directly. Unlike in the other rows, the second amount starts
    // visible.
    auto& cell = root.AddComponent<ProductOffer>();
    UIArt::PanelImage(root, UIArt::RED_TOP, UIArt::BERRY_BOTTOM);
    // 960 is the width of the cell area, a 1000 px panel less 20 px on each side. Twenty bulbs
    // then stand about 44.2 px apart.
    BulbRow(root, 960, 20);
    GameObject& title = UIArt::Region(root, "Title", {0.05f, 0.08f}, {0.95f, 0.28f});
    cell.title = UIArt::Label(title, "Text", "", 76, UIArt::GOLD);
    UIArt::RegionIcon(root, "Gem", UIArt::Gem(), {0.04f, 0.28f}, {0.26f, 0.78f});
    GameObject& gems = UIArt::Region(root, "Gems", {0.26f, 0.28f}, {0.52f, 0.60f});
    cell.currencyCount = UIArt::Label(gems, "Text", "", 110, UIArt::GOLD);
    GameObject& old = UIArt::Region(root, "OldGems", {0.46f, 0.28f}, {0.62f, 0.52f});
    cell._oldQuantity = StruckLabel(old, 60, 90);
    GameObject& coins = UIArt::Region(root, "Coins", {0.26f, 0.60f}, {0.70f, 0.84f});
    cell.bonusCurrencyCount = UIArt::Label(coins, "Text", "", 64, UIArt::MINT);
    // Left alignment keeps the number next to the coin however many digits it has.
    cell.bonusCurrencyCount->style.horizontal = engine::HorizontalAlign::Left;
    // The coin goes with the coins text, so it hides with it.
    GameObject& coinsText = cell.bonusCurrencyCount->Owner();
    // The text gives up 90 px on the left for the coin. The coin's centre is 50 px before the
    // text, so it covers 2 to 78 of the region and leaves 12 px between them.
    coinsText.transform.Stretch(90, 0, 0, 0);
    UIArt::Icon(coinsText, "Coin", UIArt::Coin(), {0, 0.5f}, {76, 76}, {-50, 0});
    for (engine::Text* text : {cell.currencyCount.Get(), cell.bonusCurrencyCount.Get()}) UIArt::OneLine(*text);
    engine::Button& button =
        UIArt::CandyButton(root, "BuyOffer", "", {0.81f, 0.56f}, {300, 140}, UIArt::GREEN_TOP, UIArt::GREEN_BOTTOM);
    cell.buyButton = button;
    cell.price = button.Owner().FindChild("Caption")->GetComponent<engine::Text>();
}

// Builders that fill private fields are members of this class, and the rest are free functions in
// this source. The cell paths are the same constants BuildShop gives to the shop, so the two
// cannot drift apart.
void UITemplates::Register(engine::Resources& resources) {
    resources.Register(UIRoot::PLEASE_WAIT_PATH, BuildPleaseWait);
    // Just the dim layer, with no frame and no component to control it.
    resources.Register(UIRoot::HAND_OVER_DIM_PATH, [](GameObject& root) { Dimmer(root); });
    PopupTemplates::Register<ErrorPopup>(resources, "Error", BuildError);
    PopupTemplates::Register<ValidationPopup>(resources, "Validation", BuildValidation);
    PopupTemplates::Register<LinkPopup>(resources, "Link", BuildLink);
    PopupTemplates::Register<RewardPopup>(resources, "Reward", BuildReward);
    PopupTemplates::Register<PurchaseDialog>(resources, "PurchaseDialog", BuildPurchaseDialog);
    PopupTemplates::Register<NoMoneyPopup>(resources, "NoMoney", BuildNoMoney);
    PopupTemplates::Register<FirstPurchasePopup>(resources, "FirstPurchase", BuildFirstPurchase);
    resources.Register(REAL_CELL, BuildRealCell);
    resources.Register(HARD_CELL, BuildHardCell);
    resources.Register(OFFER_CELL, BuildOfferCell);
}

Shop& UITemplates::BuildShop(GameObject& parent) {
    GameObject& root = parent.CreateChild("Shop");
    root.transform.Stretch();
    GameObject& body = UIArt::Fill(root, "Body");
    GameObject& background = UIArt::Fill(body, "Background");
    background.AddComponent<engine::Image>().color = DIM;
    UIArt::PanelImage(UIArt::Fill(background, "Frame", 24), UIArt::NIGHT_TOP, UIArt::NIGHT_BOTTOM);
    // The dimming panel and the three panels must be the last four of the
    // body's eight children: the title and the close button share one.
    GameObject& header = UIArt::Fill(body, "Header");
    GameObject& title = UIArt::Place(header, "Title", TOP, {700, 140}, {0, 120});
    UIArt::Label(title, "Text", "SHOP", 120, UIArt::GOLD);
    UIArt::Icon(title, "Gem", UIArt::Gem(), {0, 0.5f}, {100, 100}, {70, 0});
    UIArt::Icon(title, "Coin", UIArt::Coin(), {1, 0.5f}, {100, 100}, {-70, 0});
    engine::Button& closeButton = UIArt::CandyButton(header, "CloseShop", "X", {1, 0}, {110, 110}, UIArt::RED_TOP,
                                                     UIArt::RED_BOTTOM, {-100, 110});
    BuildBalanceBar(body);
    GameObject& tabs = UIArt::Place(body, "Tabs", TOP, {980, 120}, {0, 400});

    auto& shop = root.AddComponent<Shop>();
    shop.closeButton = closeButton;
    // The shop gets paths rather than objects, so its rows can be made only once Register has put
    // builders under these paths.
    shop._realShopItem = REAL_CELL;
    shop._hardShopItem = HARD_CELL;
    shop._offerShopItem = OFFER_CELL;
    struct TabLook {
        const char* name;
        const char* caption;
        float x;
        float maxCellHeight;
    };
    // The order fixes the indices: 0 is gems, 1 is coins, 2 is offers. Buttons, highlights and
    // panels are appended together so that one index fits all three lists, and the container
    // lookups below rely on it. Offer cells may grow to 660 because they hold more than a plain
    // row.
    for (const TabLook& look : {TabLook{"Gems", "GEMS", -325, 300}, TabLook{"Coins", "COINS", 0, 300},
                                TabLook{"Offers", "OFFERS", 325, 660}}) {
        // The new highlight slot is passed by reference and filled inside Tab before the next
        // round appends another, so a reallocation of the list cannot leave that reference
        // dangling.
        shop.panelButtons.emplace_back(&Tab(tabs, look.name, look.caption, look.x, shop.tabHighlights.emplace_back()));
        shop.shopPanels.emplace_back(Panel(body, "Panel" + std::string(look.name), look.maxCellHeight));
    }
    // Created after the panels so that it is drawn over them. The body's children are then
    // Background, Header, Balance, Tabs, three panels and this one; adding another direct child
    // after the tabs would upset the last four.
    GameObject& dark = UIArt::Place(body, "DarkPanel", TOP, PANEL_SIZE, PANEL_CENTRE);
    UIArt::PanelImage(dark, Color::Rgb(0x24093F), UIArt::NIGHT_BOTTOM, false);
    shop.darkPanel = dark;
    shop._realShopContainer = shop.shopPanels[0]->FindChild("Cells");
    shop._hardShopContainer = shop.shopPanels[1]->FindChild("Cells");
    shop._offerShopContainer = shop.shopPanels[2]->FindChild("Cells");
    root.SetActive(false);
    return shop;
}
