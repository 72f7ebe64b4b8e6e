/*
 * Plays the Vikings bonus game by itself on a headless engine and checks what it shows, pays and
 * closes against answers taken from the server's model. Answer fills the ServerInfo singleton,
 * OpenGame starts the game from it, and Tap clicks shields through the event system, so the data
 * must be in place before the game opens. A small host takes the slot machine's part and passes
 * the win on to a popup, whose end brings OnClose. Time moves as a test runs the driver, so waits
 * can be placed just before or after a deadline.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/RecordReader.h"
#include "game/scenes/SceneKit.h"
#include "game/slots/core/IBonusHost.h"
#include "game/slots/core/UIInGame.h"
#include "game/slots/themes/vikings/VikingsBonusGame.h"
#include "game/slots/themes/vikings/VikingsBonusScreen.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ModelAnswers.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFolders.h"

namespace {

using engine::GameObject;

// The bonus game's answer follows the spin the bonus was forced on.
testsupport::ModelAnswer RecordBonus(std::uint64_t seed) {
    testsupport::ModelAnswer answer =
        testsupport::ModelAnswers::Forced("VIKINGS", slotserver::math::Feature::Bonus, seed, true);
    // Result().bonusField is dereferenced while a game is played, so an answer that carries no
    // board is reported here, at its source.
    EXPECT_NE(answer.spinJson.find("bonusField"), std::string::npos);
    return answer;
}

// The machine the game returns to: its HUD's bonus-win popup, and how often it opened.
class MachineStandIn : public IBonusHost {
public:
    void HideSlots() override {}
    void OpenSlots() override { ++opened; }
    void ShowBonusWinPopup(std::function<void()> onClosed) override {
        // The callback has to travel on to the popup: OnClose is expected after the popup ends,
        // not when it opens.
        UIInGame::Instance()->ShowBonusWinPopup(std::move(onClosed));
    }
    int opened = 0;
};

// The shield-and-rune game alone on a 1080 x 1920 headless screen, on the
// virtual clock, with the answers the server gave.
class VikingsBonusScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::DataFolder::Use(folder.Path()));
        driver.GetEngine().SetCanvasSize(Canvas());
        driver.GetEngine().AttachRenderer(engine::Renderer::CreateHeadless(Canvas(), Canvas()));
        // The builder runs when the scene loads, not here, so game stays null until the frames
        // below have run. It captures this and hands out &machine, so both must outlive the scene.
        driver.GetEngine().Scenes().Register("VIKINGS", [this](engine::Scene& scene) {
            GameObject& root = SceneKit::ScreenRoot(scene, "UIInGame");
            GameObject& design = SceneKit::DesignArea(root);
            game = &VikingsBonusScreen::Build(design);
            game->host = &machine;
            // The machine's bonus-win popup, as its HUD will hold it.
            UIInGame& ui = root.AddComponent<UIInGame>();
            GameObject& popup = SceneKit::Box(design, "BonusWinPopup", {{140, 760}, {800, 400}});
            ui.bonusWinText = SceneKit::Label(SceneKit::Fill(popup, "BonusWin"), "", 120);
            ui.bonusWinPopup = popup;
            popup.SetActive(false);
        });
        driver.GetEngine().Scenes().LoadSceneAsync("VIKINGS");
        driver.RunFrames(2);
        ASSERT_NE(game, nullptr);
        closes = game->OnClose.Subscribe([this] { ++closed; });
    }
    // ServerInfo is a singleton; without this the answer of one test would still be there for the
    // next.
    void TearDown() override { ServerInfo::Delete(); }
    // Declared ahead of driver: members are destroyed in reverse order, so the host the game
    // points to outlives the engine.
    MachineStandIn machine;
    virtual engine::Vec2 Canvas() const { return {1080, 1920}; }

    // Parses the JSON afresh on every call, so fields a test has changed in ServerInfo come back
    // as they were recorded.
    void Answer(const testsupport::ModelAnswer& recorded) {
        ServerInfo& info = *ServerInfo::Instance();
        info.slotData = RecordReader::Read<SlotDto>(recorded.slotJson);
        info.spinData = RecordReader::Read<SpinResult>(recorded.spinJson);
        ASSERT_TRUE(info.slotData && info.spinData);
    }
    // As the machine opens it after the bonus-game popup.
    void OpenGame() {
        game->IsActive = true;
        game->Open();
        game->SetupGame();
        driver.RunFrames(2);
    }
    const SpinResult& Result() const { return *ServerInfo::Instance()->spinData; }
    GameObject& Named(const std::string& path) const { return *game->Owner().FindChild(path); }
    std::string Shown(const std::string& path) const { return Named(path).GetComponent<engine::Text>()->text; }
    bool Tap(int shield) {
        const bool clicked =
            engine::EventSystem::ClickObject(Named("VikingsBonusGame/Shield" + std::to_string(shield)));
        driver.RunFrames(2);
        return clicked;
    }
    // A marked cell adds one image to its row, so the sum over the rows is the number of marked
    // cells.
    std::size_t Runes(int row) const { return game->fields[static_cast<std::size_t>(row)]->runesImages.size(); }
    void Screenshot(const std::string& name) {
        const std::filesystem::path file = testsupport::ArtifactFolder() / "vikings" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(engine::Renderer::SavePng(driver.GetEngine().GetRenderer()->Capture(), file.string()));
    }

    testsupport::TempFolder folder;
    engine::TestDriver driver;
    VikingsBonusGame* game = nullptr;
    int closed = 0;
    engine::Event<>::Id closes{};
};

TEST_F(VikingsBonusScreenTest, TheServersGamePlaysThroughItsShieldsToTheServersWin) {
    Answer(RecordBonus(11));
    OpenGame();
    EXPECT_TRUE(Named("VikingsBonusGame").ActiveInHierarchy());
    EXPECT_EQ(Shown("VikingsBonusGame/MultiPanel/Multi"), "1");
    EXPECT_EQ(Shown("VikingsBonusGame/TotalPanel/BonusTotal"), "0");
    EXPECT_EQ(Shown("VikingsBonusGame/Board/Coef0/Value"),
              "x" + std::to_string(ServerInfo::Instance()->slotData->pays.at(77)[0]));
    Screenshot("bonus-start");

    const std::vector<int>& sequence = Result().bonusSequence;
    const auto& rows = Result().bonusField->list;
    ASSERT_FALSE(sequence.empty());
    for (std::size_t tap = 0; tap < sequence.size(); ++tap) {
        // The counts go over the whole board because one number may stand in several cells. If
        // sequence[tap] is 4 and two rows hold one 4 each, holding is 2 and the sum of runes must
        // grow by 2.
        std::size_t before = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) before += Runes(static_cast<int>(r));
        std::size_t holding = 0;
        for (const IntArray& row : rows)
            holding += static_cast<std::size_t>(std::count(row.array.begin(), row.array.end(), sequence[tap]));
        // Shields are tapped from the last one, so a shield's rune is not its tap's.
        const int shield = 9 - static_cast<int>(tap);
        ASSERT_TRUE(Tap(shield)) << "tap " << tap;
        EXPECT_FALSE(game->shieldRunes[static_cast<std::size_t>(shield)]->interactable);
        std::size_t after = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) after += Runes(static_cast<int>(r));
        EXPECT_EQ(after - before, holding) << "tap " << tap << " marks every cell holding " << sequence[tap];
        Tap(shield);
        EXPECT_EQ(game->Board()->Taps(), static_cast<int>(tap + 1)) << "a tapped shield takes no second tap";
        // True after the last but one number, for example at tap 3 of a sequence of five, while
        // the game still waits for a tap. Adding 2 on the left avoids size() - 2, which would wrap
        // around for a sequence of one.
        if (tap + 2 == sequence.size()) {
            driver.RunFor(1.1);
            Screenshot("bonus-taps");
        }
    }
    // The label opened at 1, yet the final value is the plain sum over the rows listed in
    // bonusResults: with coefficients 5 and 3 it must read 8, not 9.
    std::int64_t multiplier = 0;
    for (const int row : Result().bonusResults)
        multiplier += ServerInfo::Instance()->slotData->pays.at(77)[static_cast<std::size_t>(row)];
    EXPECT_EQ(Shown("VikingsBonusGame/MultiPanel/Multi"), std::to_string(multiplier));
    EXPECT_EQ(Shown("VikingsBonusGame/TotalPanel/BonusTotal"), std::to_string(Result().bonusWin));
    EXPECT_GT(Result().bonusWin, 0);
    for (int shield = 0; shield < 10; ++shield) Tap(shield);
    EXPECT_EQ(game->Board()->Taps(), static_cast<int>(sequence.size())) << "taps after the last number change nothing";
    driver.RunFor(1.3);
    Screenshot("bonus-result");
    EXPECT_TRUE(game->IsActive);
    EXPECT_EQ(closed, 0);

    // The run of 1.3 s above stayed inside the 3 s for which the result is shown; these 2 s bring
    // the total past 3.3 s, so the popup must have taken over.
    driver.RunFor(2);
    EXPECT_FALSE(Named("VikingsBonusGame").ActiveSelf()) << "the game closes 3 s after the result";
    // The popup lies outside the game's owner, where Named cannot reach it, so the search starts
    // from the parent.
    const GameObject& popup = *game->Owner().Parent()->FindChild("BonusWinPopup");
    ASSERT_TRUE(popup.ActiveSelf()) << "behind the bonus-win popup";
    EXPECT_EQ(popup.FindChild("BonusWin")->GetComponent<engine::Text>()->text,
              Tarvo_Utility::FormatStringNumberWithSpace(Result().bonusWin));
    EXPECT_TRUE(game->IsActive) << "the machine credits the win only when the popup ends";
    EXPECT_EQ(machine.opened, 1) << "the machine is back behind the popup";
    EXPECT_EQ(closed, 0);

    driver.RunFor(UIInGame::BONUS_WIN_SECONDS + 0.1);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(game->IsActive);
    for (std::size_t r = 0; r < game->fields.size(); ++r) EXPECT_EQ(Runes(static_cast<int>(r)), 0u);
    for (const auto& shield : game->shieldRunes) EXPECT_TRUE(shield->interactable);
}

// A damaged answer still ends the game with the server's bonusWin.
TEST_F(VikingsBonusScreenTest, AnAnswerWithoutItsSequenceClosesWithTheServersWin) {
    const testsupport::ModelAnswer recorded = RecordBonus(12);
    Answer(recorded);
    // Has to fall between Answer and OpenGame, because Answer would restore the sequence and
    // OpenGame sets the game up from it.
    ServerInfo::Instance()->spinData->bonusSequence.clear();
    testsupport::LogCapture log;
    OpenGame();
    EXPECT_EQ(Shown("VikingsBonusGame/TotalPanel/BonusTotal"), std::to_string(Result().bonusWin));
    Tap(0);
    EXPECT_EQ(Runes(0), 0u);
    driver.RunFor(VikingsBonusGame::RESULT_SECONDS + UIInGame::BONUS_WIN_SECONDS + 0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(game->IsActive);
    EXPECT_FALSE(log.messages.empty());
}

// The close of a game that ended at once is not the close of the next one.
TEST_F(VikingsBonusScreenTest, AnEarlierGamesCloseLeavesTheNextGameUp) {
    const testsupport::ModelAnswer recorded = RecordBonus(13);
    Answer(recorded);
    // An empty sequence ends this first game on opening, so its close is already pending when the
    // second one starts.
    ServerInfo::Instance()->spinData->bonusSequence.clear();
    testsupport::LogCapture log;
    OpenGame();
    driver.RunFor(1);
    Answer(recorded);
    OpenGame();
    // Long enough to expose a stale close: the first game's result time began a second earlier, so
    // its popup would end about 1 s before this run does and closed would be 1.
    driver.RunFor(VikingsBonusGame::RESULT_SECONDS + UIInGame::BONUS_WIN_SECONDS);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(Named("VikingsBonusGame").ActiveSelf());
    EXPECT_TRUE(game->Board() && !game->Board()->Over());
}

// The game stays whole on the screen at the window shapes the game is played in.
class VikingsBonusShapes : public VikingsBonusScreenTest, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    // SetUp calls this for the engine and the renderer alike, so both take the window shape under
    // test.
    engine::Vec2 Canvas() const override { return GetParam(); }
};

TEST_P(VikingsBonusShapes, TheBoardShieldsAndCountersStayOnScreen) {
    Answer(RecordBonus(11));
    OpenGame();
    const engine::Rect screen{{0, 0}, GetParam()};
    std::vector<std::string> parts{"Board/BoardFrame", "MultiPanel", "TotalPanel", "BonusTitle"};
    for (int shield = 0; shield < 10; ++shield) parts.push_back("Shield" + std::to_string(shield));
    for (const std::string& part : parts) {
        const engine::Transform& transform = Named(std::string(VikingsBonusGame::SCREEN) + "/" + part).transform;
        const engine::Rect local = transform.LocalRect();
        // Two opposite corners bound an unrotated rectangle, so if both lie on the screen the
        // whole part does.
        for (const engine::Vec2 corner : {local.min, local.Max()}) {
            const engine::Vec2 at = transform.LocalToWorld(corner);
            EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= screen.size.x && at.y <= screen.size.y) << part;
        }
    }
    Screenshot("bonus-" + std::to_string(static_cast<int>(GetParam().x)) + "x" +
               std::to_string(static_cast<int>(GetParam().y)));
}

// Width over height goes from 0.46 for 1080 x 2340 through 0.56 to 0.75 for 1536 x 2048, so both
// narrow and wide windows are tried.
INSTANTIATE_TEST_SUITE_P(WindowShapes, VikingsBonusShapes,
                         ::testing::Values(engine::Vec2{1080, 1920}, engine::Vec2{1080, 2340},
                                           engine::Vec2{1536, 2048}));

}  // namespace
