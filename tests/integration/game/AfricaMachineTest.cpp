/*
 * Plays the AFRICA machine as a client against a server and checks that the balance shown agrees
 * with the one the server stored, through ordinary spins, forced features, refused bets, damaged
 * answers and network faults. A test usually prepares the server with Admin(), presses the spin
 * button, lets the driver run until the machine rests, and then compares the shown figures with
 * StoredBalance() and StoredMachine(). AfricaMachine is the common fixture; CardGameRewrite and
 * AfricaBehindProxy derive from it and override ClientUrl() so that the client talks to a rewriter
 * or a faulting proxy in front of the server. Rules and forced features have to be in place before
 * the press they are meant for.
 */
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/app/BotScript.h"
#include "game/app/BotScriptRunner.h"
#include "game/economy/NoMoneyPopup.h"
#include "game/economy/Player.h"
#include "game/foundation/Logger.h"
#include "game/net/ServerInfo.h"
#include "game/slots/core/Slots.h"
#include "game/slots/core/UIInGame.h"
#include "game/slots/themes/africa/AfrikaBonusGameCard.h"
#include "game/slots/themes/africa/LionBonusGame.h"
#include "game/startup/SceneController.h"
#include "game/ui/ErrorPopup.h"
#include "server/admin/AdminCli.h"
#include "tests/integration/game/MachineFixture.h"
#include "tests/support/FaultingProxy.h"
#include "tests/support/LogCapture.h"

namespace {

using testsupport::BadAnswer;
using testsupport::Count;
using testsupport::FeatureCase;
using testsupport::Result;
using testsupport::SpinAnswerRewriter;

// A brand-new player in AFRICA.
class AfricaMachine : public testsupport::MachineFixture {
protected:
    const char* MachineName() const override { return "AFRICA"; }
    // The client's own model, a third figure next to ShownBalance() and StoredBalance(): comparing
    // it as well catches a right label over a wrong model.
    static std::int64_t PlayerBalance() { return Player::Instance()->Model().Balance(); }

    // Taps every card of the card game until it takes no more.
    void PlayCards() {
        // Forty rounds of half a second bound the loop to 20 seconds of driver time, so a card
        // game that never closes fails the caller's next check instead of hanging here. Without an
        // active bonus game the loop ends at once, which lets callers pass this for features that
        // have no cards.
        for (int round = 0; round < 40 && Machine().bonusGame && Machine().bonusGame->IsActive; ++round) {
            // Gathered anew each round, so no card pointer is kept across the frames that RunFor()
            // plays.
            std::vector<AfrikaBonusGameCard*> cards;
            driver->GetEngine().Scenes().ForEachLoadedScene([&cards](const engine::Scene& scene) {
                for (std::size_t i = 0; i < scene.RootCount(); ++i) {
                    scene.Root(i).GetComponentsInChildren<AfrikaBonusGameCard>(cards);
                }
            });
            for (AfrikaBonusGameCard* card : cards) {
                // One tap a round: after a click the loop breaks and lets time pass, so the next
                // choice sees which cards have turned and which take input by then. When no card
                // is ready, the round only waits.
                if (!card->rotated && card->IsInteractable()) {
                    engine::EventSystem::ClickObject(card->Owner());
                    break;
                }
            }
            driver->RunFor(0.5);
        }
    }
};

TEST_F(AfricaMachine, EveryStandardSpinShowsTheServersBalanceAndIsReported) {
    EXPECT_EQ(ShownBalance(), StoredBalance());
    for (int spin = 1; spin <= 8; ++spin) {
        ASSERT_TRUE(SpinToRest()) << "spin " << spin;
        EXPECT_EQ(ShownBalance(), StoredBalance()) << "after spin " << spin;
        const std::vector<std::string> events = Analytics();
        // The counts run from the start of the test, so after the third spin exactly three events
        // are expected: a missing report and a doubled one both fail.
        EXPECT_EQ(Count(events, "design Slot:AFRICA:Tech:Spin"), static_cast<std::size_t>(spin));
        EXPECT_EQ(Count(events, "design User:SetBet"), static_cast<std::size_t>(spin));
        EXPECT_EQ(Count(events, "resource CoinsBetLoose"), static_cast<std::size_t>(spin));
        // Only a lower bound: a spin that reported neither a loss nor a win leaves the sum behind
        // the spin count, while further win reports are allowed.
        const std::size_t settled = Count(events, "design Slot:AFRICA:Loose") + Count(events, "resource CoinsBetWin");
        EXPECT_GE(settled, static_cast<std::size_t>(spin)) << "every finished spin reports its outcome";
    }
    // The server's own count shows that the eight presses were neither lost nor applied twice.
    EXPECT_EQ(StoredMachine().at("spins").get<int>(), 8);
}

TEST_F(AfricaMachine, ABalanceTheServerChangedMeanwhileIsShownAfterTheNextSpin) {
    // The second and third figures do not fit in 32 bits, while the largest is still below 2^53
    // and so exact even in a double.
    for (const char* balance : {"499900", "123456789012", "1000000000000000"}) {
        Admin({"set-balance", "latest", balance});
        ASSERT_TRUE(SpinToRest()) << balance;
        EXPECT_EQ(ShownBalance(), StoredBalance()) << balance;
        EXPECT_EQ(PlayerBalance(), StoredBalance()) << balance;
        // Equality alone would pass if both sides wrapped alike. Cut to a signed 32-bit integer,
        // 123456789012 becomes -1097262572, which this bound rejects; the smallest start, 499900,
        // stays well above it after a bet of 100.
        EXPECT_GT(StoredBalance(), 400000) << "no figure wrapped on the way";
    }
}

// Presses that come while the last spin's win is still being counted.
class AfricaPressTimings : public AfricaMachine, public ::testing::WithParamInterface<double> {};

TEST_P(AfricaPressTimings, TheBalanceShownNeverPassesTheServersAndEqualsItAtRest) {
    constexpr int PRESSES = 12;
    for (int press = 0; press < PRESSES; ++press) {
        // Taken from the server's record before the press, so it includes the last win in full
        // even if the client is still counting it up. With 10000 stored and a bet of 100, nothing
        // above 9900 may show until the reels stop.
        const std::int64_t afterBet = StoredBalance() - Machine().Bet();
        std::int64_t mostShownWhileSpinning = 0;
        bool betTaken = false;
        Machine().SpinButton();
        ASSERT_TRUE(driver->RunUntil(
            [&] {
                // Latched, because before the bet is taken the figures still belong to the
                // previous spin and must not be sampled. Once it has been seen, sampling goes on
                // for the rest of the spin even if the model moves again.
                betTaken = betTaken || (Machine().IsSpin() && PlayerBalance() == afterBet);
                if (betTaken && Machine().IsSpin()) {
                    mostShownWhileSpinning = std::max(mostShownWhileSpinning, ShownBalance());
                }
                // Both conditions are needed: right after a press the reels may not have started,
                // and IsSpin() alone would end the wait before the spin had begun.
                return !Machine().IsSpin() && !Machine().SpinButtonClicked();
            },
            60));
        EXPECT_LE(mostShownWhileSpinning, afterBet) << "press " << press << ": no win of reels still turning";
        // Places the next press a chosen time after the reels stop, which is where it may meet a
        // win still being counted.
        driver->RunFor(GetParam());
        // Lagging behind the server is fine during the count; running ahead of it is not. Equality
        // is asked only after the last press, at rest.
        ASSERT_LE(ShownBalance(), StoredBalance()) << "press " << press;
    }
    ASSERT_TRUE(RunUntilAtRest(120));
    EXPECT_EQ(ShownBalance(), PlayerBalance());
    EXPECT_EQ(PlayerBalance(), StoredBalance());
}

INSTANTIATE_TEST_SUITE_P(SecondsAfterTheReelsStop, AfricaPressTimings, ::testing::Values(0.0, 0.3, 0.9, 1.5, 2.5),
                         [](const auto& info) {
                             // Test names take no decimal point, so 0.3 becomes After3Tenths and
                             // 2.5 becomes After25Tenths.
                             return "After" + std::to_string(static_cast<int>(info.param * 10)) + "Tenths";
                         });

// What bot scripts end every feature with: the shown balance against the server's record.
TEST_F(AfricaMachine, ExpectBalancePassesOnlyWhileTheShownBalanceIsTheServers) {
    ASSERT_TRUE(SpinToRest());
    for (const auto& [extra, state] :
         {std::pair{0, BotScriptRunner::State::Finished}, std::pair{7, BotScriptRunner::State::Failed}}) {
        // Changes the server's record behind the client's back. With 0 extra the two agree and the
        // command must pass; with 7 extra the label is 7 coins short and it must fail. Each case
        // sets an absolute figure, so neither depends on the other.
        Admin({"set-balance", "latest", std::to_string(ShownBalance() + extra)});
        BotScript::Error error;
        std::optional<std::vector<BotCommand>> commands = BotScript::Parse("expect-balance Balance", &error);
        ASSERT_TRUE(commands) << error.reason;
        BotScriptRunner::Hooks hooks;
        // Stands in for the admin access a bot script has: it runs the real command in this
        // process, with the output going to the runner's stream and the error text to `reason`.
        hooks.admin = [this](const std::vector<std::string>& args, std::ostream& out, std::string* reason) {
            std::vector<std::string> command = args;
            // Points the command at this test's own database. The arguments arrive const, hence
            // the copy.
            command.insert(command.end(), {"--db", (folder / "server.db").string()});
            std::ostringstream errors;
            const bool done = slotserver::RunAdminCli(command, out, errors) == 0;
            *reason = errors.str();
            return done;
        };
        BotScriptRunner runner(std::move(*commands), folder / "shots", std::move(hooks));
        // The script is a single command, so one Tick() is enough to reach its final state.
        EXPECT_EQ(runner.Tick(), state) << "server " << extra
                                        << " coins above the shown balance: " << runner.Failure().reason;
    }
}

TEST_F(AfricaMachine, TheBetLadderMovesOnlyWithinTheRecordsBets) {
    EXPECT_EQ(Hud().curreBet->text, "100");
    Machine().ChangeBet(false);
    // 100 is the lowest bet, so a step down stays there instead of going round to the highest.
    EXPECT_EQ(Hud().curreBet->text, "100");
    Machine().ChangeBet(true);
    EXPECT_EQ(Hud().curreBet->text, "200");
    ASSERT_TRUE(SpinToRest());
    // The stored charge proves that the new bet travelled with the spin request and did not only
    // change the label.
    EXPECT_EQ(StoredMachine().at("charged").get<int>(), 200);
    EXPECT_EQ(ShownBalance(), StoredBalance());
}

class ForcedFeature : public AfricaMachine, public ::testing::WithParamInterface<FeatureCase> {};

TEST_P(ForcedFeature, PlaysToItsEndWithTheServersBalanceShown) {
    // The card player is handed over for every feature; where no card game is active it returns
    // without doing anything.
    PlayForcedFeature(GetParam(), [this] { PlayCards(); });
}

INSTANTIATE_TEST_SUITE_P(Features, ForcedFeature,
                         ::testing::Values(FeatureCase{"free-spins", "design Slot:AFRICA:Tech:FreeSpin:"},
                                           FeatureCase{"respin", "design Slot:Africa:Tech:Respin"},
                                           FeatureCase{"bonus", "design Slot:AFRICA:Tech:BonusGame"},
                                           FeatureCase{"big-win", "design Slot:AFRICA:BigWin"}),
                         testsupport::FeatureCaseName);

TEST_F(AfricaMachine, ThePresentationShowsOneCombinationsHighlightAtATime) {
    Admin({"force", "latest", "AFRICA", "big-win"});
    Machine().SpinButton();
    // The presentation has to have started first, or the sampling loop below would end at once
    // with `most` still 0.
    ASSERT_TRUE(driver->RunUntil([] { return !Machine().linesController->IsComplete(); }, 60));
    std::size_t most = 0;
    while (!Machine().linesController->IsComplete()) {
        // Sampled on each frame, so even a brief overlap of two highlights raises the maximum to
        // 2.
        most = std::max(most, Machine().linesController->WinEffectCount());
        driver->RunFrames(1);
    }
    // With a single winning combination a maximum of one would prove nothing.
    ASSERT_GE(ServerInfo::Instance()->spinData->icons->list.size(), 2u) << "the big win pays several combinations";
    EXPECT_EQ(most, 1u);
    ASSERT_TRUE(RunUntilAtRest(60));
}

TEST_F(AfricaMachine, AShortBalanceShowsTheOfferAndSpinsNothing) {
    // Less than the lowest bet of 100. The client has not heard of the change, so its first press
    // still goes to the server, and the refusal is what brings it the 40.
    Admin({"set-balance", "latest", "40"});
    ASSERT_TRUE(SpinToRest()) << "the server refuses the spin";
    EXPECT_EQ(ShownBalance(), 40);
    EXPECT_NE(driver->GetEngine().Scenes().FindObjectOfType<NoMoneyPopup>(), nullptr);
    Machine().SpinButton();
    driver->RunFor(2);
    EXPECT_FALSE(Machine().IsSpin()) << "the client knows the balance is short now";
    EXPECT_EQ(StoredMachine().at("spins").get<int>(), 0);
    // One alert for two presses: the second, stopped in the client, adds none.
    EXPECT_EQ(Count(Analytics(), "design Alert:NoMoney"), 1u);
}

TEST_F(AfricaMachine, TheServerGoneMidSpinKeepsTheReelsMovingAndTakesTheBetOnce) {
    // Kept because the client goes on using the address it was given; the restarted server must
    // answer on the same port.
    const int port = server.Port();
    server.Stop();
    Machine().SpinButton();
    ASSERT_TRUE(driver->RunUntil([] { return engine::Engine::Current().Scenes().FindObjectOfType<ErrorPopup>(); }, 15));
    EXPECT_TRUE(Machine().IsSpin());
    StartServer(port);
    ASSERT_TRUE(RunUntilAtRest(60));
    // However often the client asked while the server was away, the press counts as one spin with
    // one bet of 100.
    EXPECT_EQ(StoredMachine().at("spins").get<int>(), 1);
    EXPECT_EQ(StoredMachine().at("charged").get<int>(), 100);
    EXPECT_EQ(ShownBalance(), StoredBalance());
}

TEST_F(AfricaMachine, LeavingDuringFreeSpinsResumesThemOnReturn) {
    // Raised from the default 100 so that a return which lost the bet of the free spins would show
    // up as 100 instead of 200.
    Machine().ChangeBet(true);
    Admin({"force", "latest", "AFRICA", "free-spins"});
    Machine().SpinButton();
    // Leaves only once the free spins are the current mode, not merely announced as the next one.
    ASSERT_TRUE(driver->RunUntil([] { return Slots::Instance()->flow.CurrentIs("FREESPINS"); }, 60));
    SceneController::Instance()->ReturnToLobby();
    ASSERT_TRUE(driver->RunUntil([this] { return driver->GetEngine().Scenes().ActiveSceneName() == "Lobby"; }, 30));
    SceneController::Instance()->LoadScene("AFRICA");
    ASSERT_TRUE(RunUntilAtRest(60));
    EXPECT_TRUE(Machine().flow.NextIs("FREESPINS")) << "the free spins wait for the player";
    EXPECT_EQ(Machine().flow.currentReels, TypeReel::Freespin);
    EXPECT_TRUE(Hud().freeSpinsText->ActiveSelf());
    EXPECT_EQ(Hud().curreBet->text, "200") << "the bet the free spins are played at";
    ASSERT_TRUE(SpinToRest());
    EXPECT_TRUE(Machine().flow.NextIs("STANDARD"));
    EXPECT_EQ(Machine().flow.currentReels, TypeReel::Standard);
    EXPECT_EQ(ShownBalance(), StoredBalance());
    // Only the triggering spin was paid for: the free spins, before and after the trip to the
    // lobby, add nothing to the 200.
    EXPECT_EQ(StoredMachine().at("charged").get<int>(), 200);
}

TEST_F(AfricaMachine, LeavingDuringTheLionRespinShowsItAgainOnReturn) {
    Admin({"force", "latest", "AFRICA", "respin"});
    Machine().SpinButton();
    ASSERT_TRUE(driver->RunUntil([] { return Slots::Instance()->flow.NextIs("RESPINS"); }, 60));
    SceneController::Instance()->ReturnToLobby();
    ASSERT_TRUE(driver->RunUntil([this] { return driver->GetEngine().Scenes().ActiveSceneName() == "Lobby"; }, 30));
    SceneController::Instance()->LoadScene("AFRICA");
    ASSERT_TRUE(RunUntilAtRest(60));
    const ServerInfo& info = *ServerInfo::Instance();
    // Read from the server's answer rather than assumed, since the respins may already be used up
    // on return. A missing `nextModes` or an `rsCnt` of 0 means none is left, and both outcomes
    // are checked against the flow and the cards.
    const bool pending = info.spinData->nextModes && info.spinData->nextModes->rsCnt > 0;
    EXPECT_EQ(Machine().flow.NextIs("RESPINS"), pending);
    ASSERT_FALSE(Machine().respins.empty());
    EXPECT_EQ(Machine().respins.front()->active, pending) << "the lion cards stand where the server left them";
    // Without a pending respin this press would be a standard spin and take a second bet, making
    // the charge below 200 instead of 100.
    if (pending) {
        ASSERT_TRUE(SpinToRest());
    }
    EXPECT_TRUE(Machine().flow.NextIs("STANDARD"));
    EXPECT_EQ(ShownBalance(), StoredBalance());
    EXPECT_EQ(StoredMachine().at("charged").get<int>(), 100);
}

class AfricaBadSpinAnswer : public testsupport::DamagedSpins<AfricaMachine> {};

TEST_P(AfricaBadSpinAnswer, EndsTheSpinWithALogLineAndTheServersBalance) {
    PlayDamagedSpin();
    EXPECT_FALSE(Machine().IsSpin());
}

// Each row damages one field: it is missing, of the wrong type, or of the right type but out of
// range. The row's last text is what the log is expected to say about it.
INSTANTIATE_TEST_SUITE_P(
    Answers, AfricaBadSpinAnswer,
    ::testing::Values(
        BadAnswer{"NoOffsets", [](nlohmann::json& r) { r.erase("offsets"); }, "0 offsets for 5 reels"},
        BadAnswer{"OffsetsAText", [](nlohmann::json& r) { r["offsets"] = "0,0,0,0,0"; }, "cannot be read"},
        BadAnswer{"BalanceAText", [](nlohmann::json& r) { r["balance"] = "lots"; }, "cannot be read"},
        BadAnswer{"NoBalance", [](nlohmann::json& r) { r.erase("balance"); }, "has no balance"},
        BadAnswer{"UnknownIcon", [](nlohmann::json& r) { r["view"]["view"][0][0] = 977; }, "unknown icon 977"},
        BadAnswer{"OffsetOutsideTheStrip", [](nlohmann::json& r) { r["offsets"][2] = 100000; }, "outside its strip"},
        BadAnswer{"NegativeOffset", [](nlohmann::json& r) { r["offsets"][0] = -5; }, "outside its strip"},
        BadAnswer{"UnknownLine",
                  [](nlohmann::json& r) {
                      // An array holding one win that is well formed apart from its line number,
                      // so nothing but the line can be the reason for the complaint.
                      r["icons"]["list"] = {{{"line", 99}, {"icon", 1}, {"coef", 1}, {"cnt", 3}, {"left", true}}};
                  },
                  "line 99"}),
    [](const ::testing::TestParamInfo<BadAnswer>& info) { return std::string(info.param.name); });

// The card game's answer (the result whose mode is BONUS) rewritten.
class CardGameRewrite : public AfricaMachine {
protected:
    // Changes the card game's result in place; the answers of other modes do not get here.
    virtual void Rewrite(nlohmann::json& result) const = 0;

    // Needs the server to be running already, since the rewriter is built on its port. The client
    // is then given the rewriter's port in place of the server's.
    std::string ClientUrl() override {
        rewriter = std::make_unique<SpinAnswerRewriter>(server.Port(), [this](nlohmann::json& answer) {
            // A reference into the answer, so what Rewrite() changes is what the client receives.
            nlohmann::json& result = Result(answer);
            // A result without a `currMode` reads as empty and passes unchanged, as do the
            // triggering spin and the spins after the game.
            if (result.value("currMode", "") == "BONUS") Rewrite(result);
        });
        return "http://127.0.0.1:" + std::to_string(rewriter->Port()) + "/slots-app/api";
    }

    std::unique_ptr<SpinAnswerRewriter> rewriter;
};

class AfricaCardGameAnswer : public CardGameRewrite, public ::testing::WithParamInterface<BadAnswer> {
protected:
    void Rewrite(nlohmann::json& result) const override { GetParam().rewrite(result); }
};

TEST_P(AfricaCardGameAnswer, WithoutACardToTurnEndsByItselfWithTheServersBonusWin) {
    // Set up before the spin so that lines logged while the card game opens are caught too.
    testsupport::LogCapture log;
    Admin({"force", "latest", "AFRICA", "bonus"});
    ASSERT_TRUE(SpinToRest());
    // No card is tapped here: the game has to close without the player, who has nothing to turn.
    ASSERT_TRUE(driver->RunUntil([] { return !Machine().IsBonusGameActive(); }, 60)) << "the card game never ended";
    ASSERT_TRUE(RunUntilAtRest(60));
    EXPECT_TRUE(std::any_of(log.messages.begin(), log.messages.end(),
                            [](const std::string& line) { return line.find(GetParam().logged) != std::string::npos; }))
        << "no log line says \"" << GetParam().logged << "\"";
    EXPECT_EQ(ShownBalance(), StoredBalance());
    // Ending the game is not enough; the flow must also accept another spin afterwards.
    EXPECT_TRUE(SpinToRest()) << "the machine plays on";
}

INSTANTIATE_TEST_SUITE_P(Answers, AfricaCardGameAnswer,
                         ::testing::Values(BadAnswer{"EmptySequence",
                                                     [](nlohmann::json& r) {
                                                         // An explicit empty array: a bare {} would store
                                                         // null, which is a different kind of damage.
                                                         r["bonusSequence"] = nlohmann::json::array();
                                                     },
                                                     "names no card"},
                                           BadAnswer{"CardsOutsideTheTable",
                                                     [](nlohmann::json& r) {
                                                         r["bonusSequence"] = {12, 40};
                                                     },
                                                     "names no card"}),
                         [](const ::testing::TestParamInfo<BadAnswer>& info) { return std::string(info.param.name); });

// The server credits the card game at the bet it was won at, whatever the
// bet shown now; the bet buttons wait until the game has closed.
class AfricaCardGameBet : public CardGameRewrite {
protected:
    // Different from the 100 on the bet display, so the amounts on the cards reveal which of the
    // two bets they were worked out from.
    void Rewrite(nlohmann::json& result) const override { result["appliedBet"] = 700; }
};

TEST_F(AfricaCardGameBet, CardsShowAmountsAtTheAppliedBetAndTheBetStaysPut) {
    Admin({"force", "latest", "AFRICA", "bonus"});
    ASSERT_TRUE(SpinToRest());
    ASSERT_TRUE(Machine().IsBonusGameActive());
    Machine().ChangeBet(true);
    EXPECT_EQ(Hud().curreBet->text, "100") << "no bet change during the card game";
    const auto* game = dynamic_cast<const LionBonusGame*>(Machine().bonusGame.Get());
    // Covers a bonus game of another type too, for which the cast gives null.
    ASSERT_TRUE(game && game->Tally());
    // At the applied bet, 1 gives 700; at the displayed bet it would give 100.
    EXPECT_EQ(game->Tally()->CardText(1), "700");
    PlayCards();
    ASSERT_TRUE(RunUntilAtRest(600));
    // The rewritten bet reached only the client, so the balance agrees only if the final figure is
    // the server's and not a sum of the cards' amounts.
    EXPECT_EQ(ShownBalance(), StoredBalance());
}

// A fault of the player's network on the spin request, and what it leaves.
struct NetworkFault {
    // Becomes part of the test's name, so it may hold letters and digits only.
    const char* name;
    testsupport::FaultingProxy::Rule rule;
    int spinsStored;  // what the server applied of the one press
};

using Fault = testsupport::FaultingProxy::Fault;

class AfricaBehindProxy : public AfricaMachine {
protected:
    // Starts without rules; tests add theirs after the machine has been entered, so the fault
    // meets the request they mean it for.
    std::string ClientUrl() override {
        proxy = std::make_unique<testsupport::FaultingProxy>(server.Port());
        return "http://127.0.0.1:" + std::to_string(proxy->Port()) + "/slots-app/api";
    }

    std::unique_ptr<testsupport::FaultingProxy> proxy;
};

TEST_F(AfricaBehindProxy, AMachineWhoseLastSpinCannotBeHadShowsTheErrorAndGoesBackToTheLobby) {
    const auto scene = [this] { return driver->GetEngine().Scenes().ActiveSceneName(); };
    SceneController::Instance()->ReturnToLobby();
    ASSERT_TRUE(driver->RunUntil([&] { return scene() == "Lobby"; }, 30));
    // Added from the lobby, after the first entry has already had its answer, so that only the
    // return to the machine fails.
    proxy->Add({"/lastspin/" + std::to_string(GameData::SlotID()), Fault::Status, 500});
    SceneController::Instance()->LoadScene("AFRICA");
    ASSERT_TRUE(driver->RunUntil(
        [&] { return scene() == "AFRICA" && driver->GetEngine().Scenes().FindObjectOfType<ErrorPopup>(); }, 30));
    // Nothing is pressed in between: the way back to the lobby must not depend on the player.
    EXPECT_TRUE(driver->RunUntil([&] { return scene() == "Lobby"; }, 30)) << "no way out of the machine";
}

class AfricaThroughFaults : public AfricaBehindProxy, public ::testing::WithParamInterface<NetworkFault> {};

TEST_F(AfricaBehindProxy, AFailedBonusRequestIsAskedAgainByTheNextPress) {
    Admin({"force", "latest", "AFRICA", "bonus"});
    // The triggering spin goes through; the card game's own request fails.
    proxy->Add({"/spin", Fault::Status, 500, 1, 1});
    ASSERT_TRUE(SpinToRest(120)) << "the failed request leaves the machine at rest";
    // The failure must not use the card game up; it stays the next mode, so the following press
    // asks for it again.
    ASSERT_TRUE(Machine().flow.NextIs("BONUS"));
    EXPECT_LE(ShownBalance(), StoredBalance()) << "the trigger's win is counted when the game ends";

    ErrorPopup* error = driver->GetEngine().Scenes().FindObjectOfType<ErrorPopup>();
    ASSERT_NE(error, nullptr);
    error->ResetBtn();  // the player dismisses the failure, then presses again
    Machine().SpinButton();
    driver->RunFrames(20);
    ASSERT_TRUE(driver->RunUntil([this] { return Machine().bonusGame && Machine().bonusGame->IsActive; }, 30));
    PlayCards();
    ASSERT_TRUE(RunUntilAtRest(600));
    EXPECT_TRUE(Machine().flow.NextIs("STANDARD"));
    EXPECT_EQ(ShownBalance(), StoredBalance());
    // Asking again for the card game costs nothing; the only bet is that of the triggering spin.
    EXPECT_EQ(StoredMachine().at("charged").get<int>(), 100);
}

TEST_P(AfricaThroughFaults, OnePressIsAtMostOneSpinAndThePlayerCanGoOn) {
    proxy->Add(GetParam().rule);
    ASSERT_TRUE(SpinToRest(90)) << "the reels did not come to rest";
    EXPECT_EQ(StoredMachine().at("spins").get<int>(), GetParam().spinsStored);
    // The reels can rest before the balance has caught up, so it gets up to ten seconds to do so.
    ASSERT_TRUE(driver->RunUntil([this] { return ShownBalance() == StoredBalance(); }, 10))
        << "shown " << ShownBalance() << ", stored " << StoredBalance();
    EXPECT_EQ(PlayerBalance(), StoredBalance()) << "the model is the server's too";

    ASSERT_TRUE(SpinToRest()) << "the next press spins";
    // The next press is a new spin and not a repeat of the faulted one: a stored count of 1
    // becomes 2, and 0 becomes 1.
    EXPECT_EQ(StoredMachine().at("spins").get<int>(), GetParam().spinsStored + 1);
    EXPECT_EQ(ShownBalance(), StoredBalance());

    SceneController::Instance()->ReturnToLobby();
    EXPECT_TRUE(driver->RunUntil([this] { return driver->GetEngine().Scenes().ActiveSceneName() == "Lobby"; }, 30));
}

// A dropped or cut answer comes after the server has applied the spin, so 1 is stored; a status
// sent in the server's place leaves 0. Two 503s are outlasted by resending. The last row needs one
// fault more than the resends allowed, to cover the first send as well, and leaves none over for
// the next press, which has to succeed.
INSTANTIATE_TEST_SUITE_P(
    Faults, AfricaThroughFaults,
    ::testing::Values(
        NetworkFault{"AnswerLostAfterTheServerSpun", {"/spin", Fault::DropAnswer}, 1},
        NetworkFault{"AnswerCutMidWay", {"/spin", Fault::CutAnswer}, 1},
        NetworkFault{"ServerError", {"/spin", Fault::Status, 500}, 0},
        NetworkFault{"NotFound", {"/spin", Fault::Status, 404}, 0},
        NetworkFault{"BadRequest", {"/spin", Fault::Status, 400}, 0},
        NetworkFault{"UnavailableTwiceThenServed", {"/spin", Fault::Status, 503, 2}, 1},
        NetworkFault{"UnavailableForGood", {"/spin", Fault::Status, 503, ServerSession::MAX_TRANSIENT_RESENDS + 1}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
