#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TestDriver.h"
#include "game/economy/DialogStore.h"
#include "game/economy/Player.h"
#include "game/economy/PurchaseDialog.h"
#include "game/economy/Purchasing.h"
#include "game/economy/RewardPopup.h"
#include "game/foundation/GameEvents.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/RecordReader.h"
#include "game/scenes/UITemplates.h"
#include "game/ui/InitUI.h"
#include "platform/store/LocalStore.h"
#include "server/GameServer.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

using engine::GameObject;

namespace {

constexpr const char* PRODUCT = "buy_gems_01";

// The client's purchase path against the reference server in this process:
// a start scene with its UI root and purchase controller, the local store
// behind the game's confirmation dialog, and a fresh account.
class PurchaseFlow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::DataFolder::Use(dir.File("data")));
        settings = testsupport::ShippedServerSettings();
        slotserver::ServerOptions options;
        options.dbPath = dir.File("server.db");
        options.modelsDir = testsupport::SourceDir() / "assets" / "models";
        options.logPath = dir.File("access.log");
        server.Start(settings, options);
        ServerInfo::Configure(
            {"http://127.0.0.1:" + std::to_string(server.Port()) + "/slots-app/api", settings.clientCredentials, ""});

        auto local = std::make_unique<platform::LocalStore>(settings.storeReceiptSecret);
        store = local.get();
        Purchasing::UseStore(std::make_unique<DialogStore>(std::move(local)));
        RegisterScene();
        driver.GetEngine().Scenes().LoadSceneAsync("StartScene");
        driver.RunFrames(2);
        shopUpdates = GameEvents::OnUpdateShop.Subscribe([this] { ++shopUpdated; });

        ServerInfo::Instance()->InitServer();
        ASSERT_TRUE(driver.RunUntil([] { return ServerInfo::Instance()->IsInit(); }, 10));
        startGems = ServerGems();
        purchasing = Purchasing::Instance();
        purchasing->GetShopItems();
        ASSERT_TRUE(driver.RunUntil([] { return Purchasing::IsInitialized(); }, 10));
    }

    void TearDown() override {
        GameEvents::OnUpdateShop.Unsubscribe(shopUpdates);
        Purchasing::UseStore(nullptr);
    }

    void RegisterScene() {
        UITemplates::Register(driver.GetEngine().GetResources());
        driver.GetEngine().Scenes().Register("StartScene", [](engine::Scene& scene) {
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<InitUI>();
            scene.CreateObject("Purchasing").AddComponent<Purchasing>();
        });
    }

    // The gem balance the server holds now, as /player reports it.
    std::int64_t ServerGems() {
        std::optional<std::int64_t> gems;
        ServerInfo::Instance()->GET(ServerAction::PLAYER_DATA, [&gems](const std::optional<std::string>& text) {
            if (!text) return;
            if (auto record = RecordReader::Read<BaseResponsePlayer>(*text)) gems = record->cristalBalance;
        });
        EXPECT_TRUE(driver.RunUntil([&gems] { return gems.has_value(); }, 10));
        return gems.value_or(-1);
    }

    PurchaseDialog* Dialog() { return InitUI::Instance()->Owner().GetComponentInChildren<PurchaseDialog>(); }

    void Buy() {
        purchasing->BuyConsumable(PRODUCT);
        ASSERT_NE(Dialog(), nullptr);
    }

    int GemsOfProduct() const { return purchasing->GetProductByID(PRODUCT)->cristals; }

    testsupport::TempFolder dir;
    slotserver::ServerSettings settings;
    slotserver::GameServer server;
    engine::TestDriver driver;
    platform::LocalStore* store = nullptr;
    Purchasing* purchasing = nullptr;
    std::int64_t startGems = 0;
    int shopUpdated = 0;
    engine::Event<>::Id shopUpdates = 0;
};

TEST_F(PurchaseFlow, ConfirmingCreditsTheGemsOnceAndShowsTheReward) {
    Buy();
    Dialog()->confirmButton->onClick.Invoke();
    const std::int64_t expected = startGems + GemsOfProduct();
    ASSERT_TRUE(driver.RunUntil([expected] { return Player::Instance()->Model().CristalBalance() == expected; }, 10));
    driver.RunFor(1);
    EXPECT_EQ(ServerGems(), expected);
    EXPECT_EQ(shopUpdated, 1);
    auto* reward = InitUI::Instance()->Owner().GetComponentInChildren<RewardPopup>();
    ASSERT_NE(reward, nullptr);
    const GameObject* gems = reward->Owner().FindDescendant("Gems");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->FindChild("Count/Text")->GetComponent<engine::Text>()->text, std::to_string(GemsOfProduct()));
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(PurchaseFlow, CancellingOrAFailingStoreChangesNothing) {
    Buy();
    Dialog()->cancelButton->onClick.Invoke();
    driver.RunFor(1);
    store->FailNextPurchase(platform::PurchaseFailureReason::PaymentDeclined);
    Buy();
    Dialog()->confirmButton->onClick.Invoke();
    driver.RunFor(1);
    EXPECT_EQ(ServerGems(), startGems);
    EXPECT_EQ(shopUpdated, 0);
    EXPECT_EQ(InitUI::Instance()->Owner().GetComponentInChildren<RewardPopup>(), nullptr);
}

}  // namespace
