/*
 * Follows purchases from the controller through the confirmation dialog and a local store to a
 * game server in this process, and back into the player model. SetUp has to connect the session
 * and load the products before a test can buy, and it starts counting shop updates last so that
 * its own loading is not counted. Some tests buy and then confirm, cancel or decline. Others
 * replace the scene between a request and its answer, to check which owners still receive it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TestDriver.h"
#include "game/economy/DialogStore.h"
#include "game/economy/Player.h"
#include "game/economy/PurchaseDialog.h"
#include "game/economy/Purchasing.h"
#include "game/economy/RewardPopup.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/RecordReader.h"
#include "game/scenes/UITemplates.h"
#include "game/ui/InitUI.h"
#include "game/ui/ToolBox.h"
#include "platform/store/LocalStore.h"
#include "server/GameServer.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

using engine::GameObject;

namespace {

constexpr const char* PRODUCT = "buy_gems_01";

// Runs its action in its first frame update: a request sent there is queued
// before the frame ends and answered no earlier than the next frame.
class RunInUpdate final : public engine::Component {
public:
    std::function<void()> action;

protected:
    void Update() override {
        // The member is emptied before the action is called, so the action runs once although
        // Update() comes round again in later frames.
        if (action) std::exchange(action, {})();
    }
};

// The client's purchase path against the reference server in this process:
// a start scene with its UI root and purchase controller, the local store
// behind the game's confirmation dialog, and a fresh account.
class PurchaseFlow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::DataFolder::Use(dir.File("data")));
        settings = testsupport::ShippedServerSettings();
        // Started before the client is configured, because the address below needs the port the
        // server really got.
        server.Start(settings, testsupport::ServerOptionsIn(dir));
        ServerInfo::Configure(
            {"http://127.0.0.1:" + std::to_string(server.Port()) + "/slots-app/api", settings.clientCredentials, ""});

        auto local = std::make_unique<platform::LocalStore>(settings.storeReceiptSecret);
        // Ownership moves into the DialogStore on the next line, so this plain pointer is taken
        // first. It is good only while Purchasing keeps that store.
        store = local.get();
        Purchasing::UseStore(std::make_unique<DialogStore>(std::move(local)));
        RegisterScene();
        driver.GetEngine().Scenes().LoadSceneAsync("StartScene");
        driver.RunFrames(2);

        ServerInfo::Instance()->InitServer();
        ASSERT_TRUE(driver.RunUntil([] { return ServerInfo::Instance()->IsInit(); }, 10));
        // Read from the server and not assumed, so the tests compare against whatever a new
        // account is given. It needs the session to be up already.
        startGems = ServerGems();
        purchasing = Purchasing::Instance();
        purchasing->GetShopItems();
        ASSERT_TRUE(driver.RunUntil([] { return Purchasing::IsInitialized(); }, 10));
        // What purchases make the shop do, from here on.
        shopUpdates = GameEvents::OnUpdateShop.Subscribe([this] { ++shopUpdated; });
    }

    // The event outlives the fixture, and the subscribed callback holds `this`, so it must be
    // taken off before the fixture is destroyed.
    void TearDown() override {
        GameEvents::OnUpdateShop.Unsubscribe(shopUpdates);
        Purchasing::UseStore(nullptr);
    }

    void RegisterScene() {
        UITemplates::Register(driver.GetEngine().GetResources());
        // StartScene and ShopScene are built alike, with a UI root and a controller. BareScene has
        // neither, so after a change to it nothing in the scene can show a reward.
        const auto withShop = [](engine::Scene& scene) {
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<InitUI>();
            scene.CreateObject("Purchasing").AddComponent<Purchasing>();
        };
        driver.GetEngine().Scenes().Register("StartScene", withShop);
        driver.GetEngine().Scenes().Register("ShopScene", withShop);
        driver.GetEngine().Scenes().Register("BareScene", [](engine::Scene&) {});
    }

    // Runs `send` in the frame at whose end `nextScene` replaces this one, so
    // the answer can only arrive once this scene's objects are gone.
    void SendAsTheSceneIsReplaced(const std::string& nextScene, std::function<void()> send) {
        driver.GetEngine().Scenes().LoadSceneAsync(nextScene);
        // The change of scene takes two frames. Adding the component between them puts its first
        // update in the very frame that ends with the replacement.
        driver.RunFrames(1);
        purchasing->Owner().AddComponent<RunInUpdate>().action = std::move(send);
        driver.RunFrames(1);
        // Only the addresses are compared. From here `purchasing` points to an object that has
        // gone, and it must be fetched again before it is used.
        ASSERT_NE(Purchasing::Instance(), purchasing);
    }

    // An item with no gem price counts as the dearest possible, so prices of 0, 50 and 20 give the
    // one at 20. The list must not be empty. The result refers into the controller's own list and
    // ends with it.
    const ShopItemData& CheapestGemItem() const {
        const std::vector<ShopItemData>& items = purchasing->ShopItems;
        const auto cheapest = std::min_element(items.begin(), items.end(), [](const auto& a, const auto& b) {
            return (a.cristalCost > 0 ? a.cristalCost : INT_MAX) < (b.cristalCost > 0 ? b.cristalCost : INT_MAX);
        });
        return *cheapest;
    }

    // The player record the server holds now, as /player reports it.
    BaseResponsePlayer ServerPlayer() {
        std::optional<BaseResponsePlayer> record;
        // ServerInfo itself is named as the owner, so the answer arrives whichever scene is
        // loaded.
        ServerInfo::Instance()->GET(ServerAction::PLAYER_DATA, *ServerInfo::Instance(),
                                    [&record](const std::optional<std::string>& text) {
                                        if (text) record = RecordReader::Read<BaseResponsePlayer>(*text);
                                    });
        // Not a fatal assertion, because those cannot be used in a function that returns a value.
        // After a timeout the test is marked as failed and gets an empty record.
        EXPECT_TRUE(driver.RunUntil([&record] { return record.has_value(); }, 10));
        return record.value_or(BaseResponsePlayer{});
    }

    std::int64_t ServerGems() { return ServerPlayer().cristalBalance; }

    PurchaseDialog* Dialog() { return InitUI::Instance()->Owner().GetComponentInChildren<PurchaseDialog>(); }

    // Stops with the dialog open; the test decides how it is answered.
    void Buy() {
        purchasing->BuyConsumable(PRODUCT);
        ASSERT_NE(Dialog(), nullptr);
    }

    int GemsOfProduct() const { return purchasing->GetProductByID(PRODUCT)->cristals; }

    // Members are destroyed in reverse order, so the driver goes before the server, and the folder
    // they use goes last.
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
    // A further second gives a second credit time to arrive, which the checks below would then
    // catch.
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

TEST_F(PurchaseFlow, AnAnswerReachesOnlyAnOwnerThatStillExists) {
    std::vector<std::string> answered;
    Player& player = *Player::Instance();
    // The controller's pointer is copied into the action, which runs while the old scene still
    // exists. Only the answers come after it has gone.
    SendAsTheSceneIsReplaced("BareScene", [&answered, &player, old = purchasing] {
        const auto note = [&answered](std::string who) {
            return [&answered, who](const std::optional<std::string>&) { answered.push_back(who); };
        };
        ServerInfo::Instance()->GET(ServerAction::PLAYER_DATA, *old, note("scene"));
        ServerInfo::Instance()->GET(ServerAction::PLAYER_DATA, player, note("player"));
    });
    ASSERT_TRUE(driver.RunUntil([&answered] { return !answered.empty(); }, 10));
    // Waits on after the first answer, so that a late one for the vanished owner would be seen
    // too.
    driver.RunFor(1);
    EXPECT_EQ(answered, std::vector<std::string>{"player"});
}

TEST_F(PurchaseFlow, APurchaseAnsweredAfterItsSceneHasGoneStillReachesThePlayer) {
    for (const std::string nextScene : {"ShopScene", "BareScene"}) {
        SCOPED_TRACE(nextScene);
        // Copied, because the list it comes from belongs to a controller that is gone before the
        // item is last used.
        const ShopItemData item = CheapestGemItem();
        PlayerModel& model = Player::Instance()->Model();
        // Brings the model level with the server, so the differences checked below come from this
        // purchase alone.
        model.SetPlayerData(ServerPlayer());
        const std::int64_t coins = model.Balance();
        const std::int64_t gems = model.CristalBalance();
        ASSERT_GE(gems, item.cristalCost);
        SendAsTheSceneIsReplaced(nextScene, [old = purchasing, id = item.id] { old->SendPostForHard(id); });
        ASSERT_TRUE(driver.RunUntil([&] { return model.Balance() == coins + item.coins; }, 10));
        EXPECT_EQ(model.CristalBalance(), gems - item.cristalCost);
        // The bare scene has no UI root, so both pointers are tested before anything is looked for
        // under it.
        const bool rewardShown = ToolBox::UI && InitUI::Instance() &&
            InitUI::Instance()->Owner().GetComponentInChildren<RewardPopup>() != nullptr;
        EXPECT_EQ(rewardShown, nextScene == "ShopScene");
        // Back to a scene with a purchase controller for the next case.
        const auto load = driver.GetEngine().Scenes().LoadSceneAsync("ShopScene");
        ASSERT_TRUE(driver.RunUntil([&load] { return load->IsDone(); }, 1));
        // The new scene has a controller of its own. Its shop items must be loaded before the next
        // round can choose the cheapest.
        purchasing = Purchasing::Instance();
        purchasing->GetShopItems();
        ASSERT_TRUE(driver.RunUntil([this] { return !purchasing->ShopItems.empty(); }, 10));
    }
}

TEST_F(PurchaseFlow, TheConfirmationOfABundleNamesItsGemsAndItsCoins) {
    purchasing->BuyConsumable("buy_proposal_01");
    ASSERT_NE(Dialog(), nullptr);
    const ShopItemData& bundle = *purchasing->GetProductByID("buy_proposal_01");
    // Without coins in the bundle the expected text would not test the second half of the
    // sentence.
    ASSERT_GT(bundle.coins, 0);
    EXPECT_EQ(Dialog()->productText->text,
              Tarvo_Utility::FormatStringNumberWithSpace(bundle.cristals) + " GEMS + " +
                  Tarvo_Utility::FormatStringNumberWithSpace(bundle.coins) + " COINS");
}

TEST_F(PurchaseFlow, CancellingOrAFailingStoreChangesNothing) {
    Buy();
    Dialog()->cancelButton->onClick.Invoke();
    driver.RunFor(1);
    Buy();
    engine::Input::InjectKey(engine::Key::Escape);  // the back button cancels
    driver.RunFor(1);
    EXPECT_EQ(Dialog(), nullptr);
    // Armed after both cancelled attempts, so that the confirmed purchase below is the one to be
    // declined.
    store->FailNextPurchase(platform::PurchaseFailureReason::PaymentDeclined);
    Buy();
    Dialog()->confirmButton->onClick.Invoke();
    driver.RunFrames(3);
    EXPECT_FALSE(InitUI::Instance()->KeepsDimmed()) << "no reward follows a declined payment";
    driver.RunFor(1);
    // One comparison at the end covers the two cancellations and the declined payment together.
    EXPECT_EQ(ServerGems(), startGems);
    EXPECT_EQ(shopUpdated, 0);
    EXPECT_EQ(InitUI::Instance()->Owner().GetComponentInChildren<RewardPopup>(), nullptr);
}

}  // namespace
