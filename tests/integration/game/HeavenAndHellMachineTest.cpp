/*
 * Plays the HEAVENHELL machine in the real client against the in-process server, mostly by
 * pressing its buttons, and compares the balance on screen with the one the server stored. A test
 * usually forces a feature through the admin command, spins, and lets PlayToStandard carry the
 * machine through free spins and wheel games until a standard spin is next. Other tests stop
 * partway to look at wild changes, reel stops or tall pictures at a chosen moment. The
 * damaged-answer suite puts a rewriting proxy between client and server and expects a logged line,
 * an unchanged stored balance on screen and a machine that still spins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/app/BotScriptRunner.h"
#include "game/net/ServerInfo.h"
#include "game/slots/core/ReelController.h"
#include "game/slots/core/Slots.h"
#include "game/slots/themes/heaven_and_hell/SlotsHeavenAndHell.h"
#include "game/slots/themes/heaven_and_hell/SlotsHeavenAndHellBonusGame.h"
#include "game/slots/themes/heaven_and_hell/TallCharacters.h"
#include "game/slots/themes/heaven_and_hell/WildSpread.h"
#include "game/startup/SceneController.h"
#include "tests/integration/game/MachineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using testsupport::SpinAnswerRewriter;

// A brand-new player in HEAVENHELL.
class HeavenAndHellMachine : public testsupport::MachineFixture {
protected:
    const char* MachineName() const override { return "HEAVENHELL"; }
    // The machine plays from level 12 on: the operator gives it, and the
    // first spin brings it with the unlock popup, which the player puts off.
    void SetUp() override {
        MachineFixture::SetUp();
        // An ASSERT in the base SetUp returns only from that function, so without this check the
        // lines below would use a machine that may not have loaded.
        if (HasFatalFailure()) return;
        Admin({"set-level", "latest", "12"});
        Machine().SpinButton();
        // The press is itself the polled condition: it fails until the button is there and
        // interactable, and the wait ends with the click that succeeds.
        ASSERT_TRUE(driver->RunUntil([this] { return Press("Later"); }, 60)) << "no unlock popup";
        ASSERT_TRUE(PlayToStandard());
    }
    // The cast to a reference throws std::bad_cast when the open machine is of another type, so a
    // wrong scene fails the test at once.
    static SlotsHeavenAndHell& Heaven() { return dynamic_cast<SlotsHeavenAndHell&>(Machine()); }
    static ReelController& Reels() { return *Machine().reelController; }

    // Clicks the active, interactable button of this name and tells whether the click was taken. A
    // missing or disabled button gives false and no test failure, so callers can poll it or try
    // one button after another.
    bool Press(const std::string& name) {
        engine::GameObject* object = BotScriptRunner::FindActive(name, [](engine::GameObject& candidate) {
            const auto* button = candidate.GetComponent<engine::Button>();
            return button && button->IsInteractable();
        });
        return object && engine::EventSystem::ClickObject(*object);
    }
    // Pushes the pendulum and spins the wheel through its buttons until the game has closed.
    void PlayWheel() {
        // The bound of 200 rounds of half a second allows 100 s of play. Running out is not
        // reported here; PlayToStandard notices it, because it does not return true while the
        // bonus game is active.
        for (int round = 0; round < 200 && Machine().bonusGame && Machine().bonusGame->IsActive; ++round) {
            // The wheel button is tried only when the pendulum cannot be pushed, so one round
            // never presses both.
            if (!Press("PushLeft")) Press("SpinWheel");
            driver->RunFor(0.5);
        }
    }
    // Plays spins (the wheel included) until standard play is next and the machine rests.
    bool PlayToStandard() {
        // Each round finishes an open wheel game, waits for rest, and only then decides whether to
        // spin. When the machine already rests before a standard spin it returns true without
        // spinning, so tests may call it freely without adding a charge. After 60 rounds it gives
        // up with false.
        for (int spin = 0; spin < 60; ++spin) {
            PlayWheel();
            if (!RunUntilAtRest(600)) return false;
            // Both halves are needed: the next mode can read STANDARD while a wheel game is still
            // open.
            if (Machine().flow.NextIs("STANDARD") && !Machine().IsBonusGameActive()) return true;
            // During auto spins, such as free spins, the machine presses for itself, and a press
            // from here would interfere; the loop just waits for the next rest.
            if (!Machine().flow.activeAutoSpin && !SpinToRest()) return false;
        }
        return false;
    }
    static std::vector<std::vector<int>> View() {
        // A copy of the view in the last spin answer, as reels of rows. Before any answer, or when
        // the answer has no view, it is an empty vector.
        const SpinResult* result = ServerInfo::Instance()->spinData ? &*ServerInfo::Instance()->spinData : nullptr;
        return result && result->view ? result->view->view : std::vector<std::vector<int>>{};
    }
};

using testsupport::FeatureCase;

class HeavenAndHellFeature : public HeavenAndHellMachine, public ::testing::WithParamInterface<FeatureCase> {};

TEST_P(HeavenAndHellFeature, PlaysThroughTheButtonsToItsEndWithTheServersBalanceShown) {
    // Read after SetUp, whose own spins have been charged already; the test therefore checks the
    // difference and not a total.
    const int charged = StoredMachine().at("charged").get<int>();
    Admin({"force", "latest", "HEAVENHELL", GetParam().feature});
    ASSERT_TRUE(SpinToRest());
    ASSERT_TRUE(PlayToStandard());
    EXPECT_EQ(ShownBalance(), StoredBalance());
    // Only the triggering spin may cost anything. With 100 charged before it, the record must read
    // 200 afterwards, however many free spins or wheel turns came between.
    EXPECT_EQ(StoredMachine().at("charged").get<int>(), charged + 100) << "features cost nothing";
    const std::vector<std::string> events = Analytics();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& event) {
        // The expected text is a prefix, so whatever follows it in the event, such as a value,
        // does not matter.
        return event.starts_with(GetParam().event);
    })) << GetParam().event;
    ASSERT_TRUE(SpinToRest());
    EXPECT_EQ(ShownBalance(), StoredBalance()) << "the next standard spin starts from the server's balance";
}

// The first string is the name given to the force command, the second the start of the analytics
// event to look for. A wild spread happens within free spins, so it shares their event.
INSTANTIATE_TEST_SUITE_P(Features, HeavenAndHellFeature,
                         ::testing::Values(FeatureCase{"free-spins", "design Slot:HEAVENHELL:Tech:FreeSpin:"},
                                           FeatureCase{"wild-spread", "design Slot:HEAVENHELL:Tech:FreeSpin:"},
                                           FeatureCase{"bonus", "design Slot:HEAVENHELL:Tech:BonusGame"},
                                           FeatureCase{"big-win", "design Slot:HEAVENHELL:BigWin"}),
                         testsupport::FeatureCaseName);

TEST_F(HeavenAndHellMachine, TheCentreWildTurnsTheViewsNewWildsBeforeTheLinesShow) {
    Admin({"force", "latest", "HEAVENHELL", "wild-spread"});
    // The free spins play by themselves; the first stops with a wild on the centre reel.
    Machine().SpinButton();
    ASSERT_TRUE(driver->RunUntil([] { return Heaven().WaitingForWildChange(); }, 120));
    // Taken before any icon changes: it is both the input for finding the new wilds and the
    // reference for the icons that must stay as they were.
    const WildSpread::Grid shown = Reels().GetViewIcons(TypeReel::Freespin);
    const std::vector<WildSpread::Cell> cells = WildSpread::NewWilds(View(), shown);
    // With no cells the later count would compare 0 with 0 and prove nothing.
    ASSERT_FALSE(cells.empty());
    ASSERT_FALSE(WildSpread::CentreWilds(shown).empty());
    // Reads the reels afresh on each call and counts how many of the chosen cells now show icon
    // 99.
    const auto wildsShown = [&cells] {
        const WildSpread::Grid now = Reels().GetViewIcons(TypeReel::Freespin);
        return static_cast<std::size_t>(std::count_if(cells.begin(), cells.end(), [&now](const WildSpread::Cell& c) {
            return now[static_cast<std::size_t>(c.reel)][static_cast<std::size_t>(c.row)] == 99;
        }));
    };
    EXPECT_NE(BotScriptRunner::FindActive("WildTrail"), nullptr) << "a trail flies to each new wild";
    // The waits add up from the frame in which the pass was first seen: 1.1 s is just before the
    // change at 1.2 s, 1.3 s just after it, 2.3 s still within the pass, and 2.6 s past its end. A
    // change to the pass's timing has to be carried over to these steps.
    driver->RunFor(1.1);
    EXPECT_EQ(wildsShown(), 0u) << "the icons change 1.2 s into the pass";
    driver->RunFor(0.2);
    EXPECT_EQ(wildsShown(), cells.size());
    const WildSpread::Grid after = Reels().GetViewIcons(TypeReel::Freespin);
    // Cells outside the list must keep their icon, which catches a pass that redraws the whole
    // view or turns the wrong row.
    for (std::size_t reel = 0; reel < shown.size(); ++reel) {
        for (std::size_t row = 0; row < shown[reel].size(); ++row) {
            const bool turned =
                std::find(cells.begin(), cells.end(),
                          WildSpread::Cell{static_cast<int>(reel), static_cast<int>(row)}) != cells.end();
            if (!turned) {
                EXPECT_EQ(after[reel][row], shown[reel][row]) << "reel " << reel << ", row " << row;
            }
        }
    }
    driver->RunFor(1.0);
    EXPECT_EQ(BotScriptRunner::FindActive("WinEffect"), nullptr) << "the lines wait for the pass";
    EXPECT_TRUE(Heaven().WaitingForWildChange());
    driver->RunFor(0.3);
    EXPECT_FALSE(Heaven().WaitingForWildChange());
    EXPECT_EQ(BotScriptRunner::FindActive("WildTrail"), nullptr) << "the trails and bursts are gone";
    ASSERT_TRUE(PlayToStandard());
    EXPECT_EQ(ShownBalance(), StoredBalance());
}

// The frame in which each standard reel came to rest during one spin.
class RestSteps {
public:
    // Subscribes to the standard reels of the current machine, so it has to be created once the
    // machine is loaded and before the spin it measures.
    RestSteps() {
        for (Reel* reel : Slots::Instance()->reelController->StandardReels()) {
            _ids.emplace_back(*reel,
                              reel->OnRest.Subscribe([this](int index) { steps[index] = engine::Time::FrameCount(); }));
        }
    }
    ~RestSteps() {
        for (auto& [reel, id] : _ids) {
            // The reference is tested first because a reel may have been destroyed with its scene
            // before this object goes.
            if (reel) reel->OnRest.Unsubscribe(id);
        }
    }
    // The handlers hold this object's address. A copy would get the same ids and unsubscribe them
    // a second time, while the frames still went to the original.
    RestSteps(const RestSteps&) = delete;
    RestSteps& operator=(const RestSteps&) = delete;

    // Keyed by the index the reel reports. A reel that rests again overwrites its earlier frame,
    // so one object measures one spin.
    std::map<int, std::uint64_t> steps;

private:
    std::vector<std::pair<engine::Ref<Reel>, engine::Event<int>::Id>> _ids;
};

TEST_F(HeavenAndHellMachine, ReelsStopInPairsFromTheOutsideIn) {
    RestSteps rests;
    ASSERT_TRUE(SpinToRest());
    // Checked before the entries are read: operator[] adds a missing reel as frame 0, and two
    // missing reels would then pass as stopping together.
    ASSERT_EQ(rests.steps.size(), 5u);
    // Equal frame numbers mean the same frame, not merely close in time. The order is reels 0 and
    // 4, then 1 and 3, then 2 alone.
    EXPECT_EQ(rests.steps[0], rests.steps[4]) << "a pair stops together";
    EXPECT_EQ(rests.steps[1], rests.steps[3]);
    EXPECT_LT(rests.steps[0], rests.steps[1]);
    EXPECT_LT(rests.steps[1], rests.steps[2]);
}

TEST_F(HeavenAndHellMachine, AHardStopBeginsTheRemainingReelsAtOnceAfterTheOuterPair) {
    RestSteps rests;
    Machine().SpinButton();
    // The second press must fall after the outer pair has begun to stop and before the centre reel
    // has; the check below confirms that the moment was caught.
    ASSERT_TRUE(driver->RunUntil([] { return Reels().StandardReels()[0]->Stopping(); }, 30));
    EXPECT_FALSE(Reels().StandardReels()[2]->Stopping());
    Machine().SpinButton();
    ASSERT_TRUE(RunUntilAtRest(60));
    ASSERT_EQ(rests.steps.size(), 5u);
    EXPECT_EQ(rests.steps[0], rests.steps[4]);
    // In an undisturbed spin reel 2 rests later than reel 1; after the hard stop reels 1, 2 and 3
    // share one frame.
    EXPECT_EQ(rests.steps[1], rests.steps[2]) << "the waits end at once";
    EXPECT_EQ(rests.steps[1], rests.steps[3]);
    EXPECT_EQ(ShownBalance(), StoredBalance());
}

// Every run of characters on a reel shows one tall picture filled a third a
// row over the hidden icons below it; every other icon shows itself.
void ExpectTallPictures(Reel& reel, int& runsSeen) {
    // Marks the rows first and checks the icons afterwards. A run from row 0 to row 2 sets
    // starts[0] and covers rows 1 and 2, so row 0 must be opaque with its picture on and the other
    // two transparent. The ASSERTs leave only this function, so a caller that loops has to look at
    // HasFatalFailure itself.
    const std::vector<int> view = reel.ViewIds();
    std::vector<bool> covered(view.size(), false);
    std::vector<bool> starts(view.size(), false);
    for (const TallCharacters::Run& run : TallCharacters::Runs(view)) {
        ++runsSeen;
        engine::GameObject* icon = reel.ViewIcon(run.start);
        ASSERT_NE(icon, nullptr);
        ASSERT_GT(icon->ChildCount(), 0u);
        EXPECT_TRUE(icon->Child(0).ActiveSelf()) << "reel " << reel.ReelIndex() << ", row " << run.start;
        EXPECT_FLOAT_EQ(icon->Child(0).GetComponent<engine::Image>()->fillAmount, run.fill);
        starts[static_cast<std::size_t>(run.start)] = true;
        for (int row = run.start + 1; row <= run.finish; ++row) covered[static_cast<std::size_t>(row)] = true;
    }
    for (std::size_t row = 0; row < view.size(); ++row) {
        const engine::GameObject* icon = reel.ViewIcon(static_cast<int>(row));
        EXPECT_EQ(icon->GetComponent<engine::Image>()->color.a, covered[row] ? 0.0f : 1.0f)
            << "reel " << reel.ReelIndex() << ", row " << row << " (" << view[row] << ")";
        // An icon that starts no run must have its picture off, which is how a picture left over
        // from an earlier spin is found. Icons without a child have none to check.
        if (!starts[row] && icon->ChildCount() > 0) {
            EXPECT_FALSE(icon->Child(0).ActiveSelf()) << "reel " << reel.ReelIndex() << ", row " << row;
        }
    }
}

TEST_F(HeavenAndHellMachine, TallCharactersCoverTheirRunsAndLeaveNothingBehindThemNextSpin) {
    int runsSeen = 0;
    for (int spin = 0; spin < 40 && !HasFatalFailure(); ++spin) {
        // A spin may have led into a feature; the standard reels are examined only once standard
        // play is next again.
        ASSERT_TRUE(PlayToStandard());
        for (Reel* reel : Reels().StandardReels()) ExpectTallPictures(*reel, runsSeen);
        ASSERT_TRUE(SpinToRest());
    }
    // Without this the test could pass after 40 spins that never showed a tall picture.
    EXPECT_GT(runsSeen, 0) << "no run of characters came up";
}

TEST_F(HeavenAndHellMachine, NeedShowFreespinOnlyOnTheWayIntoFreeSpins) {
    Admin({"force", "latest", "HEAVENHELL", "free-spins"});
    EXPECT_FALSE(Machine().NeedShowFreespin());
    Machine().SpinButton();
    // Seeing the popup proves that the free spins were really entered, so the last check speaks of
    // the state after them and not of a trigger that failed.
    ASSERT_TRUE(driver->RunUntil([] { return BotScriptRunner::FindActive("FreeSpinsPopup") != nullptr; }, 60));
    ASSERT_TRUE(RunUntilAtRest(600));
    ASSERT_TRUE(PlayToStandard());
    EXPECT_FALSE(Machine().NeedShowFreespin());
}

TEST_F(HeavenAndHellMachine, AWheelGameLeftUnplayedOpensAgainWithTheMachine) {
    Admin({"force", "latest", "HEAVENHELL", "bonus"});
    Machine().SpinButton();
    // The trigger's answer is in; the player leaves before the game is asked for.
    ASSERT_TRUE(driver->RunUntil([] { return Machine().flow.NextIs("BONUS"); }, 60));
    // Leaves in the gap between the trigger's answer and the request for the game, so the wheel is
    // still owed to the player when the machine loads again.
    SceneController::Instance()->ReturnToLobby();
    ASSERT_TRUE(driver->RunUntil([this] { return driver->GetEngine().Scenes().ActiveSceneName() == "Lobby"; }, 30));
    SceneController::Instance()->LoadScene("HEAVENHELL");
    ASSERT_TRUE(driver->RunUntil([] { return BotScriptRunner::FindActive("WheelBonusGame") != nullptr; }, 60))
        << "the pending wheel game is asked for as the machine opens";
    // The reopened game is played through its buttons too, so it must be playable and paid, not
    // just visible.
    ASSERT_TRUE(PlayToStandard());
    EXPECT_EQ(ShownBalance(), StoredBalance());
}

// One way to spoil an answer: name becomes the test's suffix, damage edits the result in place,
// and logged is text the client's log must contain.
struct DamagedAnswer {
    const char* name;
    const char* feature;  // forced before the spin
    std::function<void(nlohmann::json&)> damage;
    const char* logged;
};

class HeavenAndHellDamaged : public HeavenAndHellMachine, public ::testing::WithParamInterface<DamagedAnswer> {
protected:
    // The client gets the proxy's address in place of the server's. Damage is called for the
    // results that pass through, those of the SetUp spins included, so each case must itself leave
    // ordinary spins alone.
    std::string ClientUrl() override {
        return testsupport::RewrittenUrl(proxy, server.Port(),
                                         [](nlohmann::json& result) { GetParam().damage(result); });
    }
    // Owned by the fixture so that it keeps answering for as long as the test runs.
    std::unique_ptr<SpinAnswerRewriter> proxy;
};

TEST_P(HeavenAndHellDamaged, LogsAClearLineKeepsTheServersMoneyAndPlaysOn) {
    // Created before the spin so that it hears what is logged while the damaged answer is handled.
    testsupport::LogCapture log;
    Admin({"force", "latest", "HEAVENHELL", GetParam().feature});
    ASSERT_TRUE(SpinToRest());
    ASSERT_TRUE(PlayToStandard()) << "the player is left no way on";
    EXPECT_EQ(ShownBalance(), StoredBalance());
    EXPECT_TRUE(testsupport::Logged(log.messages, GetParam().logged)) << GetParam().logged;
    ASSERT_TRUE(SpinToRest()) << "the next press spins";
}

// Damages free spins and wheel answers only: the trigger spin stays whole.
std::function<void(nlohmann::json&)> InFeature(std::function<void(nlohmann::json&)> damage) {
    // A result with no currMode counts as not STANDARD and is damaged as well.
    return [damage](nlohmann::json& result) {
        if (result.value("currMode", "") != "STANDARD") damage(result);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HeavenAndHellDamaged,
    ::testing::Values(DamagedAnswer{"FreeSpinWithoutView", "wild-spread",
                                    InFeature([](nlohmann::json& r) { r.erase("view"); }), "spreads no wilds"},
                      DamagedAnswer{"ViewWiderThanTheReels", "wild-spread", InFeature([](nlohmann::json& r) {
                                        // Adds one more reel of three icons than the server sent;
                                        // the reels themselves stay valid.
                                        if (r.contains("view")) r["view"]["view"].push_back({99, 99, 99});
                                    }),
                                    "not the shape of the reels"},
                      DamagedAnswer{"UnknownIconInTheView", "wild-spread", InFeature([](nlohmann::json& r) {
                                        if (r.contains("view")) r["view"]["view"][0][0] = 42;
                                    }),
                                    "Spin result"},
                      DamagedAnswer{"WheelWithoutStops", "bonus",
                                    [](nlohmann::json& r) {
                                        // Only a wheel answer has a non-empty bonusSequence, so
                                        // this test picks it out without looking at the mode.
                                        if (r.contains("bonusSequence") && !r["bonusSequence"].empty())
                                            r["bonusSequence"] = nlohmann::json::array();
                                    },
                                    "The wheel game cannot go on"},
                      DamagedAnswer{"StopOutsideTheWheel", "bonus",
                                    [](nlohmann::json& r) {
                                        // Only the first stop is replaced, so the sequence keeps
                                        // its length and fails by its value alone.
                                        if (r.contains("bonusSequence") && !r["bonusSequence"].empty())
                                            r["bonusSequence"][0] = 40;
                                    },
                                    "The wheel game cannot go on"},
                      DamagedAnswer{"WheelWithoutCosts", "bonus",
                                    [](nlohmann::json& r) {
                                        // The stops remain valid here; what is gone is the table
                                        // that prices them.
                                        if (r.contains("bonusSequence") && !r["bonusSequence"].empty())
                                            r.erase("sectorsCosts");
                                    },
                                    "The wheel game cannot go on"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
