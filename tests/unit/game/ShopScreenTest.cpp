/*
 * Drives the shop window, its product cells and the related popups inside a test engine that
 * advances frame by frame. The fixture builds a lobby scene with a UI root, a shop and a purchase
 * controller, and gives the shared player a known record. Tests then open the shop through
 * ToolBox::UI, press buttons or change the player's data, and read the resulting texts, sibling
 * order and active flags. Those that judge pixels must first attach a headless renderer and then
 * compare brightness or whole reference images. The player and the count of open windows are
 * reached statically, so the set-up gives both known values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "game/economy/FirstPurchasePopup.h"
#include "game/economy/NoMoneyPopup.h"
#include "game/economy/Player.h"
#include "game/economy/ProductOffer.h"
#include "game/economy/ProductReal.h"
#include "game/economy/PurchaseDialog.h"
#include "game/economy/Purchasing.h"
#include "game/economy/RewardPopup.h"
#include "game/economy/Shop.h"
#include "game/scenes/UITemplates.h"
#include "game/ui/BalanceBar.h"
#include "game/ui/ErrorPopup.h"
#include "game/ui/InitUI.h"
#include "game/ui/ShopTab.h"
#include "game/ui/ToolBox.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReferenceImage.h"

using engine::GameObject;

namespace {

// cristalCost is a price in gems and usdCost a price in cents; the entries below set one and leave
// the other at 0.
ShopItemData Item(std::string id, int cristals, int coins, int cristalCost, int usdCost, std::string tier) {
    return {std::move(id), cristals, coins, cristalCost, usdCost, std::move(tier)};
}

// The assortment of the shop screens: five gem packs on the bonus tier as the
// server sends them, one standard pack, the two offers, and coin packs.
std::vector<ShopItemData> Assortment() {
    // A player with the BONUS money tier and the STANDARD gem tier gets five gem cells and five
    // coin cells from this list. buy_gems_01 drops out because it is sold for money on the other
    // tier.
    return {
        Item("buy_gems_01", 5, 0, 0, 99, "STANDARD"),
        Item("buy_gems_bonus_01", 10, 0, 0, 99, "BONUS"),
        Item("buy_gems_bonus_02", 15, 0, 0, 499, "BONUS"),
        Item("buy_gems_bonus_03", 100, 0, 0, 999, "BONUS"),
        Item("buy_gems_bonus_04", 400, 0, 0, 3499, "BONUS"),
        Item("buy_gems_bonus_05", 2000, 0, 0, 14999, "BONUS"),
        Item("buy_proposal_01", 30, 300000, 0, 499, "PROPOSAL"),
        Item("buy_gems_first_01", 30, 0, 0, 99, "PROPOSAL"),
        Item("buy_coins_01", 0, 5000, 1, 0, "STANDARD"),
        Item("buy_coins_02", 0, 20000, 3, 0, "STANDARD"),
        Item("buy_coins_03", 0, 75000, 50, 0, "STANDARD"),
        Item("buy_coins_04", 0, 400000, 200, 0, "STANDARD"),
        Item("buy_coins_05", 0, 2500000, 1000, 0, "STANDARD"),
    };
}

// The text of a cell's part at `path`, as the cell's template laid it out.
const engine::Text& ChildText(const ProductBase& cell, std::string_view path) {
    // The path must lead to an existing child that has a Text, since neither lookup is checked
    // here.
    return *cell.Owner().FindChild(path)->GetComponent<engine::Text>();
}

// A scene with a UI root, its shop, a purchase controller holding a small
// assortment of two tiers, and a player on the bonus money tier.
class ShopScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // The count of open windows is static and outlives a test's engine, so a window left open
        // by an earlier test would otherwise still count.
        BaseWindow::SetOpenCurrently(0);
        engine::Engine& engine = driver.GetEngine();
        UITemplates::Register(engine.GetResources());
        // The builder runs when the scene is loaded, not here, so ui stays null until then.
        engine.Scenes().Register("Lobby", [this](engine::Scene& scene) {
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.transform.Stretch();
            ui = &canvas.AddComponent<InitUI>();
            ui->shop = UITemplates::BuildShop(canvas);
            // Assigned directly, which passes by the tier check that SetShopItems makes.
            scene.CreateObject("Purchasing").AddComponent<Purchasing>().ShopItems = Assortment();
        });
        BaseResponsePlayer record;
        // The real tier picks the products sold for money, the hard tier the coin packs sold for
        // gems.
        record.realPriceType = "BONUS";
        record.hardPriceType = "STANDARD";
        // Two gems pay for buy_coins_01 at 1 but not for buy_coins_02 at 3.
        record.cristalBalance = 2;
        record.balance = 1234567;
        Player::Instance()->Model().SetPlayerData(record);
        engine.Scenes().LoadSceneAsync("Lobby");
        // Loading is asynchronous and needs frames to finish; tests may use ui and TheShop() only
        // after this.
        driver.RunFrames(2);
    }
    void TearDown() override { BaseWindow::SetOpenCurrently(0); }

    Shop& TheShop() { return *ui->shop.Get(); }
    void ExpectLooksLikeItsReference(const std::string& name) {
        // Needs a renderer attached beforehand, because it compares a capture of the current
        // screen with the stored image of that name.
        EXPECT_TRUE(testsupport::ReferenceImage::Matches(driver.GetEngine().GetRenderer()->Capture(), name));
    }

    engine::TestDriver driver;
    InitUI* ui = nullptr;
};

TEST_F(ShopScreen, ShowsOnlyThePlayersTierWithBonusCountsAndHalvedOldCounts) {
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems));
    driver.RunFrames(1);
    ASSERT_EQ(TheShop().RealItems().size(), 5u);
    // Index 1 is the second BONUS pack, as the STANDARD gem pack takes no cell.
    auto* second = dynamic_cast<ProductReal*>(TheShop().RealItems()[1].Get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Data().id, "buy_gems_bonus_02");
    EXPECT_EQ(second->bonusCurrencyCount->text, "15");
    // The old count is half the bonus count, rounded down: 15 / 2 gives 7.
    EXPECT_EQ(ChildText(*second, "OldCount/Text").text, "7");
    EXPECT_FALSE(second->currencyCount->Owner().ActiveSelf());
    EXPECT_EQ(second->price->text, "4.99$");
    ASSERT_EQ(TheShop().HardItems().size(), 5u);
    EXPECT_EQ(TheShop().HardItems()[4]->currencyCount->text, "2 500 000");
}

TEST_F(ShopScreen, AShopOpenedBeforeItsAssortmentArrivesFillsWhenItDoes) {
    Purchasing& purchasing = *Purchasing::Instance();
    // Emptied before the shop opens, so the cells expected later can come from nothing but the
    // arrival of the assortment.
    purchasing.ShopItems.clear();
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems));
    driver.RunFrames(1);
    ASSERT_TRUE(TheShop().RealItems().empty());
    // The shop is already open and is not opened again, so this call has to lead to the refill.
    purchasing.SetShopItems(Assortment());
    driver.RunFrames(1);
    EXPECT_EQ(TheShop().RealItems().size(), 5u);
    EXPECT_EQ(TheShop().HardItems().size(), 5u);
}

TEST_F(ShopScreen, ProductsOfUnknownPriceTiersAreLoggedAndLeftOut) {
    std::vector<ShopItemData> items = Assortment();
    items.push_back(Item("buy_gems_mega", 9000, 0, 0, 99, "MEGA"));
    // Tier names are case-sensitive: "bonus" is as unknown as "MEGA".
    items.push_back(Item("buy_gems_lower", 10, 0, 0, 99, "bonus"));
    testsupport::LogCapture log;
    Purchasing::Instance()->SetShopItems(items);
    EXPECT_EQ(Purchasing::Instance()->ShopItems.size(), Assortment().size());
    // Keeps the first two messages. Had fewer been logged, resize would add empty strings and the
    // comparison would still fail.
    log.messages.resize(2);  // then the store that this test has not
    EXPECT_EQ(
        log.messages,
        (std::vector<std::string>{"Shop item 'buy_gems_mega' has the unknown price tier 'MEGA' and is left out",
                                  "Shop item 'buy_gems_lower' has the unknown price tier 'bonus' and is left out"}));
}

TEST_F(ShopScreen, NumbersAreGroupedBySpacesInCellsAndRewards) {
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems));
    driver.RunFrames(1);
    const auto& biggest = *TheShop().RealItems()[4].Get();
    EXPECT_EQ(biggest.bonusCurrencyCount->text, "2 000");
    EXPECT_EQ(ChildText(biggest, "OldCount/Text").text, "1 000");
    RewardPopup* reward = ToolBox::UI->ShowPopup<RewardPopup>();
    ASSERT_NE(reward, nullptr);
    // Fills the popup directly, and no frame runs before the texts are read, so SetData itself
    // must have written them.
    reward->SetData(Item("reward", 5000, 300000, 0, 0, ""));
    const auto count = [reward](const char* section) {
        return reward->Owner().FindDescendant(section)->FindChild("Count/Text")->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(count("Gems"), "5 000");
    EXPECT_EQ(count("Coins"), "300 000");
}

TEST_F(ShopScreen, EscapeClosesTheTopmostPopupThePlayerMayDismissThenTheOpenWindow) {
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems));
    // Shown before the reward popup, so the reward lies on top and is the first to go.
    ui->ShowError("Server is not available", false);
    ToolBox::UI->ShowPopup<RewardPopup>()->Show();
    driver.RunFrames(1);
    const auto escape = [this] {
        engine::Input::InjectKey(engine::Key::Escape);
        // The injected key takes effect while frames run, not at the moment of injection.
        driver.RunFrames(2);
    };
    escape();
    EXPECT_EQ(ui->Owner().GetComponentInChildren<RewardPopup>(), nullptr);
    EXPECT_TRUE(TheShop().IsShow());
    // The error popup is still there but may not be dismissed, so this press passes it over and
    // closes the shop.
    escape();
    EXPECT_FALSE(TheShop().IsShow());
    EXPECT_NE(ui->Owner().GetComponentInChildren<ErrorPopup>(), nullptr) << "an error without buttons stays";
    escape();
    EXPECT_FALSE(TheShop().IsShow());
}

TEST_F(ShopScreen, PricesInDollarsDropTrailingZeros) {
    struct Case {
        int cents;
        const char* text;
    };
    // Cents become dollars without trailing zeros, and the point goes too when nothing follows it:
    // 150 gives 1.5 and 100 gives 1, while 5 keeps its leading zeros as 0.05.
    for (const Case& c : {Case{499, "4.99$"}, Case{100, "1$"}, Case{150, "1.5$"}, Case{5, "0.05$"}}) {
        EXPECT_EQ(ProductReal::FormatUsd(c.cents), c.text);
    }
}

TEST_F(ShopScreen, AProposalCellHasNoWorkingButtonAndNoCounts) {
    Player::Instance()->Model().SetPlayerData([] {
        BaseResponsePlayer record;
        record.realPriceType = "PROPOSAL";
        return record;
    }());
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems));
    // The assortment has exactly two PROPOSAL products, buy_proposal_01 and buy_gems_first_01.
    ASSERT_EQ(TheShop().RealItems().size(), 2u);
    ProductBase& cell = *TheShop().RealItems()[0].Get();
    // With no listener on the button, a press does nothing.
    EXPECT_EQ(cell.buyButton->onClick.ListenerCount(), 0u);
    EXPECT_EQ(cell.currencyCount->text, "");
}

TEST_F(ShopScreen, OnlyTheChosenPanelIsAboveTheDimmingPanelAndOnlyItsTabIsLit) {
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Coins));
    const auto& panels = TheShop().shopPanels;
    const auto& lit = TheShop().tabHighlights;
    // Sibling order decides what covers what: the chosen panel comes after the dimming panel and
    // the two others before it.
    EXPECT_EQ(panels[1]->SiblingIndex(), Shop::CHOSEN_PANEL_PLACE);
    EXPECT_LT(panels[0]->SiblingIndex(), TheShop().darkPanel->SiblingIndex());
    EXPECT_LT(panels[2]->SiblingIndex(), TheShop().darkPanel->SiblingIndex());
    // The chosen place is the last index, so nothing can lie over the chosen panel.
    EXPECT_EQ(panels[1]->Parent()->ChildCount(), Shop::CHOSEN_PANEL_PLACE + 1);
    EXPECT_TRUE(!lit[0]->ActiveSelf() && lit[1]->ActiveSelf() && !lit[2]->ActiveSelf());
    // Pressing another tab must lower the old panel and put out its light as well as raise the new
    // one.
    TheShop().panelButtons[2]->onClick.Invoke();
    EXPECT_EQ(panels[2]->SiblingIndex(), Shop::CHOSEN_PANEL_PLACE);
    EXPECT_TRUE(!lit[0]->ActiveSelf() && !lit[1]->ActiveSelf() && lit[2]->ActiveSelf());
}

TEST_F(ShopScreen, ATooDearGemItemOpensGems) {
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Coins));
    TheShop().HardItems()[1]->buyButton->onClick.Invoke();  // costs 3 gems, the player has 2
    // The price of 3 exceeds the balance of 2, so instead of buying, the shop turns to the panel
    // where gems are sold.
    EXPECT_EQ(TheShop().OpenedPanel(), static_cast<int>(ShopTab::Gems));
    EXPECT_EQ(TheShop().shopPanels[0]->SiblingIndex(), Shop::CHOSEN_PANEL_PLACE);
    // Still one window: the open shop switched panels and no second window was opened.
    EXPECT_EQ(BaseWindow::OpenCurrently(), 1);
}

TEST_F(ShopScreen, TheOffersPanelSellsTheDealAndTheStarterPackUntilTheFirstPurchase) {
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Offers));
    const auto& offers = TheShop().OfferItems();
    // Both offers appear although they are on the PROPOSAL tier and this player is on BONUS; the
    // offers panel does not follow the player's tier.
    ASSERT_EQ(offers.size(), 2u);
    auto* deal = dynamic_cast<ProductOffer*>(offers[0].Get());
    auto* starter = dynamic_cast<ProductOffer*>(offers[1].Get());
    ASSERT_TRUE(deal && starter);
    EXPECT_EQ(deal->Data().id, NoMoneyPopup::_saleID);
    // The deal shows its 300000 coins in the bonus text with a plus sign, whereas the starter pack
    // has no coins and hides that text.
    EXPECT_EQ(deal->bonusCurrencyCount->text, "+300 000");
    EXPECT_FALSE(ChildText(*deal, "OldGems/Text").Owner().ActiveSelf());
    EXPECT_EQ(deal->price->text, "4.99$");  // no store yet: the assortment's price
    EXPECT_EQ(starter->Data().id, FirstPurchasePopup::_saleID);
    EXPECT_EQ(starter->currencyCount->text, "30");
    EXPECT_EQ(ChildText(*starter, "OldGems/Text").text, "10");
    EXPECT_FALSE(starter->bonusCurrencyCount->Owner().ActiveSelf());
    starter->buyButton->onClick.Invoke();
    // Pressing the button notes the product's id as the one being bought, which can be checked
    // without a store.
    EXPECT_EQ(Purchasing::kProductIDConsumable(), FirstPurchasePopup::_saleID);

    BaseResponsePlayer bought = Player::Instance()->Model().Data();
    // A filled firstPurchase marks the player as having bought something, which ends the starter
    // offer.
    bought.firstPurchase = "2024-05-01T10:00:00Z";
    Player::Instance()->Model().SetPlayerData(bought);
    TheShop().UpdateContent();
    // The list is fetched again because deal and starter point to cells made before the update.
    ASSERT_EQ(TheShop().OfferItems().size(), 1u);
    EXPECT_EQ(TheShop().OfferItems()[0]->Data().id, NoMoneyPopup::_saleID);
}

TEST_F(ShopScreen, TheBalanceBarShowsThePlayersMoneyAndFollowsItsChanges) {
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems));
    auto* bar = TheShop().Owner().GetComponentInChildren<BalanceBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->coinsText->text, "1 234 567");
    EXPECT_EQ(bar->gemsText->text, "2");
    BaseResponsePlayer richer = Player::Instance()->Model().Data();
    richer.cristalBalance = 12500;
    Player::Instance()->Model().SetPlayerData(richer);
    // No frame runs between the change and this check, so the open bar must redraw as soon as the
    // player's data changes.
    EXPECT_EQ(bar->gemsText->text, "12 500");
    TheShop().Close();
    richer.balance = 5;
    Player::Instance()->Model().SetPlayerData(richer);  // closed: it redraws when next shown
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems));
    // The same bar object is read after closing and reopening; the balance set in between must be
    // on it by now.
    EXPECT_EQ(bar->coinsText->text, "5");
}

// Shops of the usual sizes: the cells fill the panel's height well, inside
// the panel and without overlapping.
class ShopLayout : public ShopScreen, public ::testing::WithParamInterface<int> {};

TEST_P(ShopLayout, CellsFillThePanel) {
    std::vector<ShopItemData> items;
    for (int i = 0; i < GetParam(); ++i)
        items.push_back(Item("buy_gems_bonus_0" + std::to_string(i), 10, 0, 0, 99, "BONUS"));
    // Must be set before the shop opens, as the cells are laid out from it.
    Purchasing::Instance()->ShopItems = items;
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems));
    driver.RunFrames(1);
    const engine::Transform& area = TheShop().shopPanels[0]->FindChild("Cells")->transform;
    // Cells and panel area have rectangles in their own local spaces, so they are comparable only
    // once converted to world coordinates.
    const engine::Vec2 areaMin = area.LocalToWorld(area.LocalRect().min);
    const engine::Vec2 areaMax = area.LocalToWorld(area.LocalRect().Max());
    float covered = 0;
    float previousBottom = areaMin.y;
    for (const auto& cell : TheShop().RealItems()) {
        const engine::Transform& t = cell->Owner().transform;
        const engine::Vec2 min = t.LocalToWorld(t.LocalRect().min);
        const engine::Vec2 max = t.LocalToWorld(t.LocalRect().Max());
        EXPECT_GE(min.x, areaMin.x - 0.5f);
        EXPECT_LE(max.x, areaMax.x + 0.5f);
        // Starting from the area's top edge, each cell must begin no higher than the previous one
        // ended. This rules out overlaps and keeps the first cell inside the panel; half a unit is
        // allowed for rounding.
        EXPECT_GE(min.y, previousBottom - 0.5f);  // one row under the other
        EXPECT_LE(max.y, areaMax.y + 0.5f);
        covered += max.y - min.y;
        previousBottom = max.y;
    }
    // Since the rows do not overlap, their heights can simply be summed. In an area 1000 units
    // high they must come to at least 650.
    EXPECT_GE(covered / (areaMax.y - areaMin.y), 0.65f) << GetParam() << " cells";
}

INSTANTIATE_TEST_SUITE_P(UsualCounts, ShopLayout, ::testing::Values(3, 5, 8));

TEST_F(ShopScreen, APopupsOpeningLightsItsFrameAndNeverDarkensIt) {
    // The capture is 540 by 960 pixels, so the point (270, 480) read below is its middle, where
    // the popup's frame lies.
    driver.GetEngine().AttachRenderer(engine::Renderer::CreateHeadless({1080, 1920}, {540, 960}));
    // The sum of three colour channels, so it runs from 0 to 3 and the tolerances below are on
    // that scale.
    const auto brightness = [this] {
        const engine::Color centre = driver.GetEngine().GetRenderer()->Capture().ColorAt(270, 480);
        return centre.r + centre.g + centre.b;
    };
    ToolBox::UI->ShowPopup<RewardPopup>()->Show();
    // Measured before a frame has run since Show, as the level that no later frame may fall below.
    const float rest = brightness();
    float brightest = rest;
    for (int frame = 0; frame < 30; ++frame) {
        driver.RunFrames(1);
        const float now = brightness();
        EXPECT_GE(now, rest - 0.02f) << "frame " << frame;
        // The peak is kept because the flash may come at any frame; a last reading alone would
        // miss it.
        brightest = std::max(brightest, now);
    }
    EXPECT_GT(brightest, rest + 0.2f) << "the opening flashes";
    EXPECT_NEAR(brightness(), rest, 0.02f) << "and comes back to rest";
}

// A white backdrop under the root's popups, and the brightness of its
// corner, which no popup's frame covers, on a small headless target.
class PopupDimming : public ShopScreen {
protected:
    void SetUp() override {
        ShopScreen::SetUp();
        // Gives the corner pixel a bright ground, so that dimming shows up as a drop in
        // brightness. Being the first sibling, it lies beneath popups added to the same root.
        GameObject& backdrop = ui->Owner().CreateChild("Backdrop");
        backdrop.transform.Stretch();
        backdrop.AddComponent<engine::Image>();
        backdrop.SetAsFirstSibling();
        driver.GetEngine().AttachRenderer(engine::Renderer::CreateHeadless({1080, 1920}, {108, 192}));
        PurchaseDialog* dialog = ToolBox::UI->ShowPopup<PurchaseDialog>();
        dialog->Show();
        driver.RunFrames(1);
        // Taken with exactly one dialog open, this is the reference for a screen dimmed once.
        dimmed = Corner();
        // Proves that the dialog really dims, without which the later comparisons would mean
        // nothing. A fatal failure here also keeps the test body from running.
        ASSERT_LT(dimmed, 0.5f);
        // Each test in this group therefore starts with the purchase confirmed and the wait for
        // its reward already begun.
        dialog->ConfirmPurchase();
    }
    float Corner() { return driver.GetEngine().GetRenderer()->Capture().ColorAt(2, 2).r; }

    float dimmed = 1;
};

TEST_F(PopupDimming, AConfirmedPurchaseKeepsTheScreenDimmedOnceUntilItsRewardShows) {
    for (int frame = 0; frame < 30; ++frame) {
        driver.RunFrames(1);
        // Checked on each frame, because a gap between the dialog's dimming and the one that
        // replaces it could last a single frame.
        ASSERT_NEAR(Corner(), dimmed, 0.02f) << "frame " << frame << " after the confirmation";
    }
    ToolBox::UI->ShowPopup<RewardPopup>()->Show();
    driver.RunFrames(1);
    // Two layers would multiply: if one leaves 0.4 of the white, two leave 0.16, well outside the
    // tolerance.
    EXPECT_NEAR(Corner(), dimmed, 0.02f) << "the reward's own dimming, not two";
    EXPECT_FALSE(ui->KeepsDimmed());
}

TEST_F(PopupDimming, WithoutARewardTheScreenBrightensWhenTheWaitIsOverOrWhenToldSo) {
    // The wait began with the confirmation in SetUp; the extra 0.1 seconds carries the clock past
    // its end.
    driver.RunFor(PurchaseDialog::REWARD_WAIT_SECONDS + 0.1);
    EXPECT_GT(Corner(), 0.98f);
    // Starts the dimming again with the full wait, so that brightening one frame after the stop
    // below cannot be due to the time running out.
    ui->KeepDimmedUntilNextPopup(PurchaseDialog::REWARD_WAIT_SECONDS);
    driver.RunFrames(1);
    EXPECT_NEAR(Corner(), dimmed, 0.02f);
    ui->StopKeepingDimmed();
    driver.RunFrames(1);
    EXPECT_GT(Corner(), 0.98f);
}

TEST_F(ShopScreen, TheShopAndItsPopupsLookAsTheirReferences) {
    auto renderer = engine::Renderer::CreateHeadless();
    ASSERT_NE(renderer, nullptr);
    // The engine takes ownership here, so later captures go through GetRenderer() and the local
    // pointer is no longer usable.
    driver.GetEngine().AttachRenderer(std::move(renderer));
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems));
    driver.RunFrames(3);
    ExpectLooksLikeItsReference("shop");
    for (const auto& [tab, name] : {std::pair{ShopTab::Coins, "shop_coins"}, {ShopTab::Offers, "shop_offers"}}) {
        // Switches panels inside the open shop, so these pictures also depend on the earlier panel
        // being put back properly.
        TheShop().OpenPanel(static_cast<int>(tab));
        driver.RunFrames(2);
        ExpectLooksLikeItsReference(name);
    }
    TheShop().Close();
    ToolBox::UI->ShowPopup<NoMoneyPopup>()->Show();
    // Half a second lets the opening effect play out; a capture taken during it would depend on
    // the exact frame.
    driver.RunFor(0.5);
    ExpectLooksLikeItsReference("no_money_popup");
    // Taken away before the next popup opens, so that the next picture does not include it.
    engine::GameObject::Destroy(ui->Owner().GetComponentInChildren<NoMoneyPopup>()->Owner());
    ToolBox::UI->ShowPopup<FirstPurchasePopup>()->Show();
    driver.RunFor(0.5);
    ExpectLooksLikeItsReference("first_purchase_popup");
    ui->Owner().GetComponentInChildren<FirstPurchasePopup>()->Hide();
    // The true asks for the error with its button, unlike the one that Escape cannot dismiss.
    ui->ShowError("Server is not available, please log in later", true);
    driver.RunFor(0.5);
    ExpectLooksLikeItsReference("error_popup");
}

}  // namespace
