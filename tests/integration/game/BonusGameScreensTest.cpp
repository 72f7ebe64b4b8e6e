/*
 * Plays the carnival mask game and the heaven-and-hell wheel game alone on a headless canvas and
 * compares what they show with recorded server answers. The base fixture builds a bare screen,
 * stores an answer in the shared ServerInfo, opens the game through a small host, then presses
 * buttons and reads texts by object name while the driver runs time forward. The answer has to be
 * stored before the game is started. The damaged cases change one part of the same recordings and
 * check how many plays the game takes, that it closes once and, where a text is given, that it is
 * logged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/app/BotScriptRunner.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/RecordReader.h"
#include "game/scenes/SceneKit.h"
#include "game/slots/bonus/BonusScreenKit.h"
#include "game/slots/core/UIInGame.h"
#include "game/slots/themes/carnival/CarnivalBonusGame.h"
#include "game/slots/themes/carnival/CarnivalBonusScreen.h"
#include "game/slots/themes/heaven_and_hell/SlotsHeavenAndHellBonusGame.h"
#include "game/slots/themes/heaven_and_hell/WheelBonusScreen.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFolders.h"

namespace {

// Used for both the canvas and the screenshot renderer, so a picture has the size the screen was
// laid out for.
constexpr engine::Vec2 SCREEN{1080, 1920};

// Reads from the source tree. A file that is absent or is not JSON makes parse throw, which fails
// the test before a game is opened.
nlohmann::json RecordedAnswer(const std::string& file) {
    std::ifstream in(testsupport::SourceDir() / "tests" / "integration" / "game" / "answers" / file);
    return nlohmann::json::parse(in);
}

// What the machine does for a game: only the bonus-win popup shows.
class PopupHost : public IBonusHost {
public:
    // There are no reels behind the game here, so hiding and reopening them has nothing to do.
    void HideSlots() override {}
    void OpenSlots() override {}
    // Goes to the UIInGame that SetUp adds, so the popup's text can be read by the tests. The
    // callback is handed on by move.
    void ShowBonusWinPopup(std::function<void()> onClosed) override {
        UIInGame::Instance()->ShowBonusWinPopup(std::move(onClosed));
    }
};

// A bonus game's screen alone on a headless 1080 x 1920 canvas, fed the
// server's answer as the machine would store it, with the bonus-win popup
// the machine's screen brings. Pressed and read by the names bots use.
class BonusGameScreen : public ::testing::Test {
public:
    // Derived fixtures call this first, because they build their game on the design area made
    // here.
    void SetUp() override {
        ASSERT_TRUE(engine::DataFolder::Use(folder.Path()));
        driver.GetEngine().SetCanvasSize(SCREEN);
        engine::Scene& scene = driver.GetEngine().Scenes().ActiveScene();
        engine::GameObject& root = SceneKit::ScreenRoot(scene, "UIInGame");
        design = &SceneKit::DesignArea(root);
        UIInGame& ui = root.AddComponent<UIInGame>();
        engine::GameObject& popup = SceneKit::Fill(*design, "BonusWinPopup");
        // The caption is a child of the popup, so TextOf("BonusWin") finds it only while the popup
        // is open.
        ui.bonusWinText = BonusScreenKit::Caption(popup, "BonusWin", {{0, 800}, {1080, 200}}, "", 150);
        // Starts hidden: the tests take an active BonusWinPopup as the sign that the game has
        // reached its win.
        popup.SetActive(false);
        ui.bonusWinPopup = popup;
    }
    // ServerInfo is shared by the whole process. Deleting it keeps one test's answer out of the
    // next.
    void TearDown() override { ServerInfo::Delete(); }

    // Turns the edited JSON back into text and passes it through RecordReader, so a damaged field
    // meets the record reading too and not just the game. Call it before Start.
    void Answer(const nlohmann::json& answer) {
        std::optional<SpinResult> result = RecordReader::Read<SpinResult>(answer.dump());
        ASSERT_TRUE(result);
        ServerInfo::Instance()->spinData = std::move(*result);
    }
    // Opens the game as the machine does after the bonus-game popup.
    void Start(BonusGame& game) {
        closes = 0;
        // Subscribed before Open, so a close raised while the game is still being set up is
        // counted as well.
        game.OnClose.Subscribe([this] { ++closes; });
        game.IsActive = true;
        game.host = &host;
        game.Open();
        game.SetupGame();
        driver.RunFrames(2);
    }
    // Null when no active object has the name; tests use that as "not on screen".
    static engine::GameObject* Shown(const std::string& name) { return BotScriptRunner::FindActive(name); }
    // Takes the first Text on the object or below it. The placeholder keeps a missing object apart
    // from an empty text: a comparison with "" passes only if the object is shown and blank.
    static std::string TextOf(const std::string& name) {
        const engine::GameObject* object = Shown(name);
        const engine::Text* text = object ? object->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text : "<" + name + " not shown>";
    }
    // Returns false when no active object of that name has an interactable button, or when the
    // click is not taken. No frame runs in that case, so a refused press leaves the time where it
    // was.
    bool Press(const std::string& name) {
        const engine::GameObject* object = BotScriptRunner::FindActive(name, [](engine::GameObject& candidate) {
            const auto* button = candidate.GetComponent<engine::Button>();
            return button && button->IsInteractable();
        });
        if (!object || !engine::EventSystem::ClickObject(*object)) return false;
        driver.RunFrames(1);
        return true;
    }
    // Checks only that the picture could be written; its content is not compared with anything.
    void Screenshot(const std::string& name) {
        const std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless(SCREEN);
        const std::filesystem::path path = testsupport::ArtifactFolder() / "bonus-games" / (name + ".png");
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(renderer->Screenshot(driver.GetEngine().Scenes(), path.string())) << path;
    }
    // Expected amounts go through the grouping function, so they can be compared with the shown
    // text as strings.
    static std::string Money(std::int64_t value) { return Tarvo_Utility::FormatStringNumberWithSpace(value); }

    // Declared before the driver and therefore destroyed after it, so the data folder outlasts the
    // engine that uses it.
    testsupport::TempFolder folder;
    engine::TestDriver driver;
    // Points into the driver's scene and is null until SetUp has run.
    engine::GameObject* design = nullptr;
    PopupHost host;
    // Set to zero by Start and raised by OnClose. The play loops poll it to learn that the game is
    // over.
    int closes = 0;
};

class CarnivalBonus : public BonusGameScreen {
public:
    void SetUp() override {
        BonusGameScreen::SetUp();
        game = &CarnivalBonusScreen::Build(*design);
    }
    // Taps the first face-down button each time the game takes a tap, until it closes.
    int PlayToClose(const std::function<void(int tap)>& afterTap = {}) {
        // Counts the presses that went through. The guard of 40 rounds bounds the loop even if the
        // game never closes; the caller then sees closes still at 0.
        int taps = 0;
        for (int guard = 0; guard < 40 && closes == 0; ++guard) {
            // The wait ends either on a close or on the next tap being possible, so the line after
            // it has to tell the two apart.
            if (!driver.RunUntil([this] { return closes > 0 || (game->Interactable() && !game->Ending()); }, 30)) break;
            if (closes > 0) break;
            bool pressed = false;
            // Stops at the first button that accepts the press. Press skips buttons that are not
            // interactable, so the search moves on to the next one by itself.
            for (int i = 0; i < CarnivalBonusScreen::BUTTONS && !pressed; ++i)
                pressed = Press("BonusCard" + std::to_string(i));
            if (!pressed) break;
            ++taps;
            // Runs one frame after the press, while the reveal is still going, with a count that
            // starts at 1. The callback may run time forward itself.
            if (afterTap) afterTap(taps);
        }
        // The last tap is followed by the ending and the popup, so the close comes well after the
        // loop has run out of taps.
        driver.RunUntil([this] { return closes > 0; }, 30);
        return taps;
    }
    CarnivalBonusGame* game = nullptr;
};

TEST_F(CarnivalBonus, ARecordedGamePlaysItsPairsThroughTheButtonsAndShowsTheServersWin) {
    const nlohmann::json answer = RecordedAnswer("carnival_bonus.json");
    Answer(answer);
    Start(*game);
    ASSERT_NE(Shown("CarnivalBonusGame"), nullptr);
    EXPECT_EQ(TextOf("Taps"), "3");
    EXPECT_EQ(TextOf("BonusTotal"), "");
    std::vector<std::string> tapsAfterReveal;
    std::string totalBeforeClose;
    std::string popupWin;
    // The readings are taken inside the callback because PlayToClose returns after the close, when
    // the game's texts can no longer be found.
    const int taps = PlayToClose([&](int tap) {
        tapsAfterReveal.push_back(TextOf("Taps"));
        if (tap == 1) {
            // The press itself succeeds, since button 11 is still face down, yet the counter stays
            // at 2. The game, not the button, turns the early tap away.
            EXPECT_TRUE(Press("BonusCard11"));
            EXPECT_EQ(TextOf("Taps"), "2") << "a tap while a reveal runs is ignored";
        }
        // The second pair's tray: moretta entering beside the bauta.
        if (tap == 4) {
            driver.RunFor(2.6);
            Screenshot("carnival_pair");
        }
        if (tap == 5) {
            driver.RunFor(4.6);
            totalBeforeClose = TextOf("BonusTotal");
            Screenshot("carnival_end");
            // A failed assertion here leaves just the callback. popupWin then stays empty and the
            // comparison at the end fails too.
            ASSERT_TRUE(driver.RunUntil([] { return Shown("BonusWinPopup") != nullptr; }, 10));
            popupWin = TextOf("BonusWin");
        }
    });
    // Wild, moretta, bauta (a pair: a fourth tap), moretta (a pair again: a fifth), moretta.
    EXPECT_EQ(taps, 5);
    // Each reading comes before the reveal can add a tap. From 3 the first three taps give 2, 1,
    // 0; the bauta pair brings it back to 1 and tap 4 gives 0; the moretta pair does the same for
    // tap 5.
    EXPECT_EQ(tapsAfterReveal, (std::vector<std::string>{"2", "1", "0", "0", "0"}));
    const std::int64_t bonusWin = answer.at("bonusWin").get<std::int64_t>();
    EXPECT_EQ(totalBeforeClose, Money(bonusWin));
    EXPECT_EQ(popupWin, Money(bonusWin));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(game->IsActive);
    EXPECT_EQ(Shown("CarnivalBonusGame"), nullptr);
}

class WheelBonus : public BonusGameScreen {
public:
    void SetUp() override {
        BonusGameScreen::SetUp();
        game = &WheelBonusScreen::Build(*design);
    }
    // The sector under the pointer: the wheel turned by 30 degrees a sector.
    int SectorUnderPointer() const {
        // Rounding absorbs a small error in the angle, and the double modulo brings negative or
        // repeated turns into 0 to 11. So 89.9 degrees gives 3, -30 gives -1 and then 11, and 750
        // gives 25 and then 1. With no current wheel the result is 0.
        const engine::GameObject* wheel = game->CurrentReel();
        const float turned = wheel ? wheel->transform.localRotation : 0;
        return (static_cast<int>(std::lround(turned / 30)) % 12 + 12) % 12;
    }
    SlotsHeavenAndHellBonusGame* game = nullptr;
};

TEST_F(WheelBonus, ARecordedGameFlipsToTheServersWheelAndSpinsOncePerStop) {
    const nlohmann::json answer = RecordedAnswer("heavenhell_bonus.json");
    Answer(answer);
    Start(*game);
    ASSERT_NE(Shown("WheelBonusGame"), nullptr);
    EXPECT_FALSE(Press("SpinWheel")) << "no spin before the flip";
    Screenshot("heavenhell_push");
    ASSERT_TRUE(Press("PushRight"));
    EXPECT_FALSE(Press("PushLeft")) << "a second push";
    driver.RunFor(2.6);
    ASSERT_TRUE(game->SpinEnabled());
    // bonusType 0: the angel wheel, whichever way the pendulum was pushed.
    EXPECT_NE(Shown("AngelWheel"), nullptr);
    EXPECT_NE(Shown("HeavenBanner"), nullptr);
    EXPECT_EQ(Shown("NeutralWheel"), nullptr);
    // The k-th stop is an index into the k-th list of costs, so each spin has its own price table.
    const std::vector<int> stops = answer.at("bonusSequence").get<std::vector<int>>();
    const auto costs = answer.at("sectorsCosts").get<std::vector<std::vector<int>>>();
    const int bet = answer.at("appliedBet").get<int>();
    std::int64_t total = 0;
    for (std::size_t k = 0; k < stops.size(); ++k) {
        ASSERT_TRUE(driver.RunUntil([this] { return game->SpinEnabled(); }, 10)) << "spin " << k + 1;
        ASSERT_TRUE(Press("SpinWheel")) << "spin " << k + 1;
        // Long enough for the wheel to stop and the total to be updated, but short of the 1.5 s
        // after which the last spin closes the game.
        driver.RunFor(SlotsHeavenAndHellBonusGame::SPIN_SECONDS + 1.2);
        // Widened before the multiplication, so the product is formed in 64 bits. A bet of 100 on
        // a sector costing 5 adds 500.
        total += static_cast<std::int64_t>(bet) * costs[k][static_cast<std::size_t>(stops[k])];
        EXPECT_EQ(SectorUnderPointer(), stops[k]) << "spin " << k + 1;
        EXPECT_EQ(TextOf("WheelTotal"), Money(total)) << "spin " << k + 1;
        if (k == 1) Screenshot("heavenhell_spin");
    }
    const std::int64_t bonusWin = answer.at("bonusWin").get<std::int64_t>();
    // Ties the recording to itself: the sectors' wins, summed here independently of the game, must
    // give the server's bonus win.
    EXPECT_EQ(total, bonusWin);
    EXPECT_NE(Shown("WheelBonusGame"), nullptr) << "the game closes 1.5 s after the last spin stops";
    // 1.2 s have passed since the last stop; 0.4 more make 1.6, just beyond the closing time. The
    // game's screen is then gone and the popup shows the win, while OnClose is still awaited
    // below.
    driver.RunFor(0.4);
    EXPECT_EQ(Shown("WheelBonusGame"), nullptr);
    EXPECT_EQ(TextOf("BonusWin"), Money(bonusWin));
    ASSERT_TRUE(driver.RunUntil([this] { return closes > 0; }, 30));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(game->IsActive);
    EXPECT_EQ(Shown("WheelBonusGame"), nullptr);
}

// One way to spoil a recorded answer and what the game must make of it. The function edits the
// parsed JSON in place before it is stored.
struct DamagedAnswer {
    const char* name;
    std::function<void(nlohmann::json&)> damage;
    int plays;  // taps of the mask game, spins of the wheel
    const char* logged;  // none: the game plays on as if whole
};

// Becomes part of the test's name, so case names must be unique and made of letters and digits.
std::string CaseName(const ::testing::TestParamInfo<DamagedAnswer>& info) { return info.param.name; }

// Matches a fragment anywhere in a line, so the cases need to give only the telling part of a
// message.
bool Logged(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Plays a damaged copy of a recorded answer through the fixture's game to its close.
template <class Fixture>
void PlayDamaged(Fixture& fixture, const std::string& file, const DamagedAnswer& damaged) {
    nlohmann::json answer = RecordedAnswer(file);
    damaged.damage(answer);
    fixture.Answer(answer);
    // Starts listening before the game opens, because an answer that allows no play at all can be
    // reported during set-up.
    testsupport::LogCapture log;
    fixture.Start(*fixture.game);
    // Each fixture brings its own PlayToClose, which is why this is a template. It also needs
    // game, closes and Answer to be public.
    EXPECT_EQ(fixture.PlayToClose(), damaged.plays);
    EXPECT_EQ(fixture.closes, 1);
    EXPECT_FALSE(fixture.game->IsActive);
    if (damaged.logged) {
        EXPECT_TRUE(Logged(log.messages, damaged.logged)) << damaged.logged;
    }
}

class DamagedMaskGame : public CarnivalBonus, public ::testing::WithParamInterface<DamagedAnswer> {
public:
    void SetUp() override { CarnivalBonus::SetUp(); }
};

// The recorded game: wild, moretta, bauta, moretta, moretta on buttons 3, 1, 6, 5, 9.
TEST_P(DamagedMaskGame, EndsWithTheServersWinAndALogLine) { PlayDamaged(*this, "carnival_bonus.json", GetParam()); }

// A sequence that cannot be followed ends the game early: with 40 as its second entry one tap is
// played and the second is never taken. An unknown mask or a lost bet is logged, but all five taps
// are still played.
INSTANTIATE_TEST_SUITE_P(
    Answers, DamagedMaskGame,
    ::testing::Values(
        DamagedAnswer{"SequenceShorterThanTheTaps",
                      [](nlohmann::json& a) {
                          // Two entries for three taps: the game has to close by itself with a tap
                          // left over.
                          a["bonusSequence"] = {3, 1};
                      },
                      2, "ends after 2 taps"},
        DamagedAnswer{"ButtonOutsideTheBoard", [](nlohmann::json& a) { a["bonusSequence"][1] = 40; }, 1,
                      "names button 40 of 12"},
        DamagedAnswer{"NoCards", [](nlohmann::json& a) { a.erase("bonusCards"); }, 0, "no bonusCards"},
        DamagedAnswer{"NoSequence", [](nlohmann::json& a) { a.erase("bonusSequence"); }, 0, "ends after 0 taps"},
        DamagedAnswer{"UnknownMask", [](nlohmann::json& a) { a["bonusCards"]["array"][3] = 7; }, 5, "Wrong id mask!"},
        DamagedAnswer{"NoAppliedBet", [](nlohmann::json& a) { a.erase("appliedBet"); }, 5, "no applied bet"}),
    CaseName);

class DamagedWheelGame : public WheelBonus, public ::testing::WithParamInterface<DamagedAnswer> {
public:
    void SetUp() override { WheelBonus::SetUp(); }
    // Pushes, then spins whenever a spin is taken, until the game closes.
    int PlayToClose() {
        // The opposite side to the one pushed in the recorded game's test; the wheel follows from
        // the answer and not from the push.
        Press("PushLeft");
        int spins = 0;
        while (closes == 0) {
            // Leaves the loop on a close as well as on a wait that runs out, so a game that stops
            // responding cannot hold the test here.
            if (!driver.RunUntil([this] { return closes > 0 || game->SpinEnabled(); }, 30) || closes > 0) break;
            if (!Press("SpinWheel")) break;
            ++spins;
        }
        driver.RunUntil([this] { return closes > 0; }, 30);
        return spins;
    }
};

// The recorded game: five spins of the angel wheel.
TEST_P(DamagedWheelGame, EndsWithTheServersWinAndALogLine) { PlayDamaged(*this, "heavenhell_bonus.json", GetParam()); }

// The sectors run from 0 to 11, so 12 is the first one outside. In CostsShorterThanTheWheel the
// third list keeps only sector 0 while the third stop is sector 1, so two spins are played and the
// third is not. Without marks the wheel plays all five spins, and no log text is checked.
INSTANTIATE_TEST_SUITE_P(
    Answers, DamagedWheelGame,
    ::testing::Values(DamagedAnswer{"NoStops", [](nlohmann::json& a) { a["bonusSequence"] = nlohmann::json::array(); },
                                    0, "past the stop sequence of 0"},
                      DamagedAnswer{"StopOutsideTheWheel", [](nlohmann::json& a) { a["bonusSequence"][1] = 12; }, 1,
                                    "stops at sector 12 of 12"},
                      DamagedAnswer{"NoCosts", [](nlohmann::json& a) { a.erase("sectorsCosts"); }, 0,
                                    "no cost for sector"},
                      DamagedAnswer{"CostsShorterThanTheWheel", [](nlohmann::json& a) { a["sectorsCosts"][2] = {5}; },
                                    2, "spin 3 has no cost for sector 1"},
                      DamagedAnswer{"NoMarks", [](nlohmann::json& a) { a.erase("sectorsMarks"); }, 5, nullptr}),
    CaseName);

}  // namespace
