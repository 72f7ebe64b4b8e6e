/*
 * Drives the whole Vikings machine against a test server and checks that each feature ends with
 * the balance the server has stored. A test forces a feature through Admin, spins, plays the
 * shields if a rune game opens, and waits until the machine rests before it compares ShownBalance
 * with StoredBalance. The order matters, since the forced feature belongs to the spin that follows
 * and ServerInfo holds the answer the checks read. A last group damages the answers on their way
 * to the client and expects a log line and undisturbed play.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/net/ServerInfo.h"
#include "game/slots/themes/vikings/ShipCourse.h"
#include "game/slots/themes/vikings/SlotsVikings.h"
#include "game/slots/themes/vikings/VikingsBonusGame.h"
#include "game/slots/themes/vikings/VikingsRespin.h"
#include "game/slots/themes/vikings/VikingsSlotLogic.h"
#include "game/startup/SceneController.h"
#include "tests/integration/game/MachineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using testsupport::BadAnswer;
using testsupport::SpinAnswerRewriter;

// A brand-new player in VIKINGS.
class VikingsMachine : public testsupport::MachineFixture {
protected:
    const char* MachineName() const override { return "VIKINGS"; }
    void SetUp() override {
        MachineFixture::SetUp();
        // The machine plays from level 3: opened again at that level, no
        // level-up window stops the game's time in the middle of a test.
        Admin({"set-experience", "latest", "3000000"});
        SceneController::Instance()->LoadScene(MachineName());
        ASSERT_TRUE(RunUntilAtRest(30)) << "the machine did not open again";
    }

    template <class T>
    T& Find() {
        T* found = driver->GetEngine().Scenes().FindObjectOfType<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    const SpinResult& Spin() { return *ServerInfo::Instance()->spinData; }

    // Taps the shields in turn until the rune game has closed.
    void PlayShields() {
        // Does nothing when no rune game is open, so it can follow any spin. With ten shields it
        // lasts about 10 x 0.3 = 3 s at most and may return while the game still shows its result;
        // callers go on with RunUntilAtRest.
        VikingsBonusGame& game = Find<VikingsBonusGame>();
        for (std::size_t k = 0; k < game.shieldRunes.size() && game.IsActive; ++k) {
            if (game.shieldRunes[k] && game.shieldRunes[k]->interactable) {
                engine::EventSystem::ClickObject(game.shieldRunes[k]->Owner());
            }
            driver->RunFor(0.3);
        }
    }
    // Plays a spin and every feature it brings until the machine rests in standard play.
    void PlayToStandard() {
        // A machine waiting in an open rune game also counts as at rest, so the shields come next.
        // The second wait then carries the machine through whatever follows, with a high limit for
        // features of many spins.
        ASSERT_TRUE(SpinToRest());
        PlayShields();
        ASSERT_TRUE(RunUntilAtRest(600));
    }
};

class VikingsForcedFeature : public VikingsMachine, public ::testing::WithParamInterface<const char*> {};

TEST_P(VikingsForcedFeature, PlaysToItsEndWithTheServersBalanceShown) {
    Admin({"force", "latest", "VIKINGS", GetParam()});
    PlayToStandard();
    EXPECT_TRUE(Machine().flow.NextIs("STANDARD"));
    EXPECT_EQ(ShownBalance(), StoredBalance());
    // The one standard spin accounts for the 100; a single feature spin charged at the same price
    // would make it 200.
    EXPECT_EQ(StoredMachine().at("charged").get<int>(), 100) << "features cost nothing";
    ASSERT_TRUE(SpinToRest());
    EXPECT_EQ(ShownBalance(), StoredBalance()) << "the next standard spin starts from the server's balance";
}

INSTANTIATE_TEST_SUITE_P(Features, VikingsForcedFeature,
                         ::testing::Values("free-spins", "respin", "big-win", "ship-turn", "bonus"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest does not accept hyphens in a parameter name, so
                             // free-spins becomes freespins.
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

TEST_F(VikingsMachine, TheRespinsHoldTheServersCardsUntilTheyEnd) {
    Admin({"force", "latest", "VIKINGS", "respin"});
    VikingsRespin& respin = Find<VikingsRespin>();
    // Pressed directly because the cards have to be seen before the respins have run; waiting for
    // rest would go past that moment.
    Machine().SpinButton();
    // The end of the spin that announces the respins lays the server's cards.
    ASSERT_TRUE(driver->RunUntil([&respin] { return !respin.iconsList.empty(); }, 60));
    ASSERT_TRUE(Spin().nextModes && Spin().nextModes->rsMode && Spin().nextModes->stickyView);
    EXPECT_TRUE(respin.active);
    // Every held card of the server's view lies over its cell, whose frame is off.
    int held = 0;
    const auto& view = Spin().nextModes->stickyView->view;
    for (std::size_t i = 0; i < view.size(); ++i) {
        for (std::size_t k = 0; k < view[i].size(); ++k) {
            // 0 marks an empty cell. For other values CellOf turns the pair i, k into the flat
            // index shared by iconsArray and masks.
            if (view[i][k] == 0) continue;
            ++held;
            const auto cell = static_cast<std::size_t>(StickyCards::CellOf(static_cast<int>(i), static_cast<int>(k)));
            ASSERT_TRUE(respin.iconsArray[cell]) << "cell " << cell;
            EXPECT_EQ(respin.iconsArray[cell]->Name(), std::to_string(view[i][k]));
            EXPECT_FALSE(respin.masks[cell]->ActiveSelf()) << "cell " << cell;
        }
    }
    // Without this count a view full of zeros would pass the loop with nothing checked.
    EXPECT_GE(held, 4);
    EXPECT_EQ(Hud().winValueText->text, "") << "the win waits for the respins to end";
    ASSERT_TRUE(RunUntilAtRest(600));
    ASSERT_TRUE(Machine().flow.NextIs("STANDARD"));
    EXPECT_EQ(ShownBalance(), StoredBalance());
    // The next spin takes the cards off within a second and puts the frames back.
    Machine().SpinButton();
    driver->RunFor(1.5);
    EXPECT_FALSE(respin.active);
    EXPECT_TRUE(respin.iconsList.empty());
    for (std::size_t cell = 0; cell < respin.masks.size(); ++cell) {
        if (respin.masks[cell]) {
            EXPECT_TRUE(respin.masks[cell]->ActiveSelf()) << "cell " << cell;
        }
    }
    ASSERT_TRUE(RunUntilAtRest(60));
}

TEST_F(VikingsMachine, TheShipTurnsToTheServersNextPlace) {
    VikingsSlotLogic& logic = Find<VikingsSlotLogic>();
    EXPECT_FLOAT_EQ(logic.standardShip->transform.localRotation, ShipCourse::RotationOf(82)) << "place 0 on entry";
    Admin({"force", "latest", "VIKINGS", "ship-turn"});
    ASSERT_TRUE(SpinToRest());
    const int place = Spin().nextModes->shipPos;
    ASSERT_EQ(place, 1);
    EXPECT_TRUE(logic.Ready());
    // The turn must reach both ships, not just one. AngleOf maps the place to an angle and
    // RotationOf the angle to a rotation; on entry, place 0 went with the angle 82.
    for (const auto& ship : {logic.standardShip, logic.freespinShip}) {
        EXPECT_FLOAT_EQ(ship->transform.localRotation, ShipCourse::RotationOf(*ShipCourse::AngleOf(place)));
    }
}

TEST_F(VikingsMachine, TheRuneGamePaysTheServersBonusWinAndShowsItAsTheWin) {
    Admin({"force", "latest", "VIKINGS", "bonus"});
    ASSERT_TRUE(SpinToRest());
    VikingsBonusGame& game = Find<VikingsBonusGame>();
    ASSERT_TRUE(game.IsActive);
    // Taken while the shields are still untapped, so an equal balance afterwards shows that
    // playing them adds nothing on the server.
    const std::int64_t before = StoredBalance();
    PlayShields();
    ASSERT_TRUE(RunUntilAtRest(120));
    EXPECT_FALSE(game.IsActive);
    const std::int64_t bonusWin = Spin().bonusWin;
    EXPECT_GT(bonusWin, 0);
    EXPECT_EQ(StoredBalance(), before) << "the board game was paid with its answer";
    EXPECT_EQ(ShownBalance(), StoredBalance());
    EXPECT_EQ(testsupport::Digits(game.total->text), bonusWin);
}

// The server pays the board game with its answer: a player who leaves before
// tapping comes back to the server's balance, and the machine plays on.
TEST_F(VikingsMachine, LeavingTheRuneGameUnplayedKeepsTheServersBalance) {
    Admin({"force", "latest", "VIKINGS", "bonus"});
    ASSERT_TRUE(SpinToRest());
    ASSERT_TRUE(Machine().IsBonusGameActive());
    SceneController::Instance()->LoadScene(SceneController::LOBBY);
    // Both conditions matter: the old machine must be gone, or the next wait for rest could be met
    // by it and not by the one opened anew.
    ASSERT_TRUE(driver->RunUntil([] { return Idle() && !Slots::Instance(); }, 30));
    SceneController::Instance()->LoadScene(MachineName());
    ASSERT_TRUE(RunUntilAtRest(60));
    EXPECT_FALSE(Machine().IsBonusGameActive());
    EXPECT_EQ(ShownBalance(), StoredBalance());
    ASSERT_TRUE(SpinToRest());
    EXPECT_EQ(ShownBalance(), StoredBalance());
}

// Every spin answer that brings respins, a ship turn or a board game rewritten.
class VikingsBadAnswer : public VikingsMachine, public ::testing::WithParamInterface<BadAnswer> {
protected:
    std::string ClientUrl() override {
        // The client is pointed at the rewriter in front of the real server, so the stored balance
        // is untouched by the damage and can serve as the reference.
        return testsupport::RewrittenUrl(rewriter, server.Port(),
                                         [](nlohmann::json& result) { GetParam().rewrite(result); });
    }

    std::unique_ptr<SpinAnswerRewriter> rewriter;
};

TEST_P(VikingsBadAnswer, LogsItAndPlaysOnWithTheServersBalance) {
    testsupport::LogCapture log;
    // Both features are played because a rewrite may apply to just one: erasing bonusSequence
    // needs a BONUS answer, while changing sticky cards needs one with rsMode set.
    for (const char* feature : {"respin", "bonus"}) {
        Admin({"force", "latest", "VIKINGS", feature});
        PlayToStandard();
    }
    EXPECT_TRUE(std::any_of(log.messages.begin(), log.messages.end(),
                            [](const std::string& line) { return line.find(GetParam().logged) != std::string::npos; }))
        << "no log line says \"" << GetParam().logged << "\"";
    ASSERT_TRUE(driver->RunUntil([this] { return ShownBalance() == StoredBalance(); }, 5))
        << "shown " << ShownBalance() << ", stored " << StoredBalance();
    EXPECT_FALSE(Machine().IsBonusGameActive());
}

// Each entry names a case, damages the JSON result in place and gives a piece of text that a log
// line has to contain. The names double as test names, so they must be unique and free of spaces
// and hyphens.
INSTANTIATE_TEST_SUITE_P(
    Answers, VikingsBadAnswer,
    ::testing::Values(BadAnswer{"RespinsWithoutAStickyView",
                                [](nlohmann::json& r) {
                                    // rsMode is left as it was, so respins are still announced but
                                    // no cards come with them. Erasing a key that is absent does
                                    // nothing.
                                    if (r.contains("nextModes")) r["nextModes"].erase("stickyView");
                                },
                                "without a sticky view"},
                      BadAnswer{"StickyCardsOutsideTheReels",
                                [](nlohmann::json& r) {
                                    // value falls back to false when rsMode is absent, so the view
                                    // is replaced in respin answers alone. Six lists of uneven
                                    // length take its place, the first with its card at index 3.
                                    if (r.contains("nextModes") && r["nextModes"].value("rsMode", false))
                                        r["nextModes"]["stickyView"]["view"] = {{0, 0, 0, 1}, {1}, {1}, {1}, {1}, {1}};
                                },
                                "outside the reels"},
                      BadAnswer{"AnUnknownStickyCard",
                                [](nlohmann::json& r) {
                                    // A single cell is changed and the rest of the view stays as
                                    // sent; the log line has to quote the 977.
                                    if (r.contains("nextModes") && r["nextModes"].value("rsMode", false))
                                        r["nextModes"]["stickyView"]["view"][2][1] = 977;
                                },
                                "no picture for the sticky card 977"},
                      BadAnswer{"ShipBeyondItsCourse",
                                [](nlohmann::json& r) {
                                    // There is no rsMode check here, so any answer with nextModes
                                    // gets the place 42.
                                    if (r.contains("nextModes")) r["nextModes"]["shipPos"] = 42;
                                },
                                "no place 42"},
                      BadAnswer{"BoardGameWithoutASequence",
                                [](nlohmann::json& r) {
                                    if (r.value("currMode", "") == "BONUS") r.erase("bonusSequence");
                                },
                                "no bonusSequence"}),
    [](const ::testing::TestParamInfo<BadAnswer>& info) { return std::string(info.param.name); });

}  // namespace
