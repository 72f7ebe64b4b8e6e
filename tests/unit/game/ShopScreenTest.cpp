#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestDriver.h"
#include "game/economy/Player.h"
#include "game/economy/ProductReal.h"
#include "game/economy/Purchasing.h"
#include "game/economy/Shop.h"
#include "game/scenes/UiTemplates.h"
#include "game/ui/InitUI.h"
#include "game/ui/ShopTab.h"
#include "game/ui/ToolBox.h"

using engine::GameObject;

namespace {

ShopItemData Item(std::string id, int cristals, int coins, int cristalCost, int usdCost, std::string tier) {
    return {std::move(id), cristals, coins, cristalCost, usdCost, std::move(tier)};
}

std::filesystem::path ArtifactsDir() {
    const char* dir = std::getenv("SLOTS_BINARY_DIR");
    std::filesystem::path path = std::filesystem::path(dir ? dir : ".") / "artifacts";
    std::filesystem::create_directories(path);
    return path;
}

// A scene with a UI root, its shop, a purchase controller holding a small
// assortment of two tiers, and a player on the bonus money tier.
class ShopScreen : public ::testing::Test {
protected:
    void SetUp() override {
        BaseWindow::SetOpenCurrently(0);
        engine::Engine& engine = driver.GetEngine();
        UiTemplates::Register(engine.GetResources());
        engine.Scenes().Register("Lobby", [this](engine::Scene& scene) {
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.transform.Stretch();
            ui = &canvas.AddComponent<InitUI>();
            ui->shop = UiTemplates::BuildShop(canvas);
            scene.CreateObject("Purchasing").AddComponent<Purchasing>().ShopItems = {
                Item("buy_gems_01", 5, 0, 0, 99, "STANDARD"),
                Item("buy_gems_bonus_01", 10, 0, 0, 99, "BONUS"),
                Item("buy_gems_bonus_02", 15, 0, 0, 499, "BONUS"),
                Item("buy_gems_bonus_03", 100, 0, 0, 1999, "BONUS"),
                Item("buy_proposal_01", 50, 0, 0, 100, "PROPOSAL"),
                Item("buy_coins_01", 0, 5000, 1, 0, "STANDARD"),
                Item("buy_coins_02", 0, 20000, 3, 0, "STANDARD"),
            };
        });
        BaseResponsePlayer record;
        record.realPriceType = "BONUS";
        record.hardPriceType = "STANDARD";
        record.cristalBalance = 2;
        Player::Instance()->Model().SetPlayerData(record);
        engine.Scenes().LoadSceneAsync("Lobby");
        driver.RunFrames(2);
    }
    void TearDown() override { BaseWindow::SetOpenCurrently(0); }

    Shop& TheShop() { return *ui->shop.Get(); }

    engine::TestDriver driver;
    InitUI* ui = nullptr;
};

TEST_F(ShopScreen, ShowsOnlyThePlayersTierWithBonusCountsAndHalvedOldCounts) {
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems));
    driver.RunFrames(1);
    ASSERT_EQ(TheShop().RealItems().size(), 3u);
    auto* second = dynamic_cast<ProductReal*>(TheShop().RealItems()[1].Get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Data().id, "buy_gems_bonus_02");
    EXPECT_EQ(second->bonusCurrencyCount->text, "15");
    EXPECT_EQ(second->_oldPrice->text, "7");
    EXPECT_FALSE(second->currencyCount->Owner().ActiveSelf());
    EXPECT_EQ(second->price->text, "4.99$");
    ASSERT_EQ(TheShop().HardItems().size(), 2u);
    EXPECT_EQ(TheShop().HardItems()[0]->currencyCount->text, "5000");
}

TEST_F(ShopScreen, PricesInDollarsDropTrailingZeros) {
    struct Case {
        int cents;
        const char* text;
    };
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
    ASSERT_EQ(TheShop().RealItems().size(), 1u);
    ProductBase& cell = *TheShop().RealItems()[0].Get();
    EXPECT_EQ(cell.buyButton->onClick.ListenerCount(), 0u);
    EXPECT_EQ(cell.currencyCount->text, "");
}

TEST_F(ShopScreen, OnlyTheChosenPanelIsAboveTheDimmingPanelAndATooDearGemItemOpensGems) {
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Coins));
    const auto& panels = TheShop().shopPanels;
    EXPECT_EQ(panels[1]->SiblingIndex(), Shop::CHOSEN_PANEL_PLACE);
    EXPECT_LT(panels[0]->SiblingIndex(), TheShop().darkPanel->SiblingIndex());
    EXPECT_LT(panels[2]->SiblingIndex(), TheShop().darkPanel->SiblingIndex());
    TheShop().HardItems()[1]->buyButton->onClick.Invoke();  // costs 3 gems, the player has 2
    EXPECT_EQ(panels[0]->SiblingIndex(), Shop::CHOSEN_PANEL_PLACE);
    EXPECT_EQ(BaseWindow::OpenCurrently(), 1);
}

TEST_F(ShopScreen, Screenshots) {
    auto renderer = engine::Renderer::CreateHeadless();
    ASSERT_NE(renderer, nullptr);
    driver.GetEngine().AttachRenderer(std::move(renderer));
    ToolBox::UI->OpenShop(static_cast<int>(ShopTab::Gems));
    driver.RunFrames(3);
    EXPECT_TRUE(driver.GetEngine().GetRenderer()->Screenshot((ArtifactsDir() / "shop.png").string()));
    TheShop().Close();
    ui->ShowError("Server is not available, please log in later", true);
    driver.RunFrames(3);
    EXPECT_TRUE(driver.GetEngine().GetRenderer()->Screenshot((ArtifactsDir() / "error_popup.png").string()));
}

}  // namespace
