/*
 * Plays the whole SISTERS machine against the reference server: plain spins, forced features, the
 * growing sister cards and answers damaged on their way to the client. A test usually forces a
 * feature with an admin command, presses spin, runs the driver until the machine rests, and
 * compares the shown balance with the stored one. A wheel that waits for its press also counts as
 * rest, so tests with free spins go through PlayWheelsToRest, which presses it and plays on.
 * Damaged answers come from a rewriter between client and server, so the server's own account of
 * the spin stays right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/net/ServerInfo.h"
#include "game/slots/core/Slots.h"
#include "game/slots/core/UIInGame.h"
#include "game/slots/themes/sisters/SlotsSisters.h"
#include "game/slots/themes/sisters/SummerWinterGirl.h"
#include "game/slots/themes/sisters/WinterFreespin.h"
#include "game/slots/themes/sisters/WinterSlotLogic.h"
#include "game/startup/SceneController.h"
#include "tests/integration/game/MachineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using testsupport::SpinAnswerRewriter;

// Searches depth first and returns the first match. An inactive object ends the search of its
// whole branch, so a hidden wheel or card counts as absent.
GameObject* FindIn(GameObject& object, const std::string& name) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindIn(object.Child(i), name)) return found;
    }
    return nullptr;
}

// The active object of that name in any loaded scene.
GameObject* FindActive(const std::string& name) {
    GameObject* found = nullptr;
    engine::Engine::Current().Scenes().ForEachLoadedScene([&](const engine::Scene& scene) {
        // The visit to the loaded scenes cannot be stopped from in here, so once something is
        // found the loop ends at once in the scenes that follow and the first match is kept.
        for (std::size_t i = 0; i < scene.RootCount() && !found; ++i) found = FindIn(scene.Root(i), name);
    });
    return found;
}

// A brand-new player in SISTERS.
class SistersMachine : public testsupport::MachineFixture {
protected:
    const char* MachineName() const override { return "SISTERS"; }
    // The machine plays from level 5.
    void BeforeOpening() override { Admin({"set-level", "latest", "5"}); }

    // These casts are to references: a machine of another type throws std::bad_cast and fails the
    // test instead of handing out a null pointer.
    static SlotsSisters& Sisters() { return dynamic_cast<SlotsSisters&>(Machine()); }
    static WinterSlotLogic& Logic() { return dynamic_cast<WinterSlotLogic&>(*Machine().slotLogic); }
    static WinterFreespin& Wheel() { return dynamic_cast<WinterFreespin&>(*Machine().freespinLogic); }
    static const SpinResult& Spun() { return *ServerInfo::Instance()->spinData; }

    // Plays until the machine rests with no wheel waiting for its press,
    // turning each wheel that shows; how many were turned.
    int PlayWheelsToRest(double seconds = 600) {
        int turned = 0;
        // Each round runs to rest and then looks for the wheel's button. No button means the play
        // is over; otherwise it is pressed and the next round waits again. The limit of 20 ends a
        // machine that keeps showing wheels, and -1 reports one that did not come to rest in time.
        for (int round = 0; round < 20; ++round) {
            if (!RunUntilAtRest(seconds)) return -1;
            GameObject* button = FindActive("SpinWheel");
            if (!button) return turned;
            EXPECT_TRUE(engine::EventSystem::ClickObject(*button));
            ++turned;
            // Gives the press time to act, so the next round neither takes the old rest for a new
            // one nor finds the same button again.
            driver->RunFrames(5);
        }
        return turned;
    }
};

TEST_F(SistersMachine, OpensOnFourRowsAndEveryStandardSpinShowsTheServersBalance) {
    ASSERT_EQ(Machine().reelController->StandardReels().size(), 5u);
    for (Reel* reel : Machine().reelController->StandardReels()) EXPECT_EQ(reel->QuantityViewIcons(), 4);
    for (int spin = 1; spin <= 6; ++spin) {
        ASSERT_TRUE(SpinToRest()) << "spin " << spin;
        EXPECT_EQ(ShownBalance(), StoredBalance()) << "after spin " << spin;
    }
    // A new player starts at 0, so six here means that each press made exactly one spin on the
    // server.
    EXPECT_EQ(StoredMachine().at("spins").get<int>(), 6);
}

class SistersForcedFeature : public SistersMachine, public ::testing::WithParamInterface<testsupport::FeatureCase> {};

TEST_P(SistersForcedFeature, PlaysToItsEndWithTheServersBalanceShown) {
    // Hands in its own way of reaching rest, because a wheel in the middle of the feature would
    // otherwise wait for its press.
    PlayForcedFeature(GetParam(), [this] { ASSERT_GE(PlayWheelsToRest(), 0) << "the machine did not come to rest"; });
}

INSTANTIATE_TEST_SUITE_P(Features, SistersForcedFeature,
                         ::testing::Values(testsupport::FeatureCase{"free-spins", "design Slot:SISTERS:Tech:FreeSpin:"},
                                           testsupport::FeatureCase{"big-win", "design Slot:SISTERS:BigWin"},
                                           testsupport::FeatureCase{"sister-reveal", "design Slot:SISTERS:Tech:Spin"},
                                           testsupport::FeatureCase{"season-change", "design Slot:SISTERS:Tech:Spin"}),
                         testsupport::FeatureCaseName);

TEST_F(SistersMachine, ASisterGrowsOverHerReelBeforeTheWinShowsAndGoesAtTheNextSpin) {
    Admin({"force", "latest", "SISTERS", "sister-reveal"});
    Machine().SpinButton();
    // Sisters of the spin before slide away as this one starts.
    ASSERT_TRUE(driver->RunUntil([] { return Logic().Growing(); }, 60));
    // Checked before the card is used further down, where the result of the search is
    // dereferenced.
    ASSERT_NE(FindActive(WinterSlotLogic::CARD_NAME), nullptr);
    ASSERT_FALSE(Spun().sisterIndices.empty());
    // While a card grows, Ready() is false, and that holds back both the win lines and the
    // machine's rest. IsComplete() is true at this moment because no line has begun to show.
    EXPECT_FALSE(Logic().Ready());
    EXPECT_TRUE(Machine().linesController->IsComplete()) << "the win lines wait for the sister";
    EXPECT_FALSE(Machine().AtRest());
    driver->RunFor(0.5);
    ASSERT_TRUE(driver->RunUntil([] { return Logic().Ready(); }, 5));
    auto* girl = FindActive(WinterSlotLogic::CARD_NAME)->GetComponent<SummerWinterGirl>();
    ASSERT_NE(girl, nullptr);
    EXPECT_FLOAT_EQ(girl->fillAmount, 1) << "the sister stands over the whole reel";
    ASSERT_TRUE(RunUntilAtRest(60));
    // The cards stay after the machine has come to rest, one for each reel the answer names, and
    // the next spin takes them away.
    EXPECT_EQ(Logic()._girlCard.size(), Spun().sisterIndices.size());
    EXPECT_EQ(ShownBalance(), StoredBalance());

    Machine().SpinButton();
    driver->RunFor(1.5);
    EXPECT_TRUE(Logic()._girlCard.empty()) << "the sisters slid away as the reels spin";
    EXPECT_EQ(FindActive(WinterSlotLogic::CARD_NAME), nullptr);
    ASSERT_TRUE(RunUntilAtRest(60));
}

TEST_F(SistersMachine, TallSisterPicturesCoverEachRunOfEqualSisterCards) {
    Reel& reel = *Machine().reelController->StandardReels()[1];
    // Rows 1 to 3 show the summer sister: one picture over three rows.
    for (const auto& [row, id] : std::vector<std::pair<int, int>>{{0, 5}, {1, 1}, {2, 1}, {3, 1}}) {
        // Builds the column 5, 1, 1, 1 from row 0 down, so the run of equal sisters starts at row
        // 1.
        reel.ChangeIconTo(id, row);
    }
    // The argument is the reel's index, the same 1 as above. The picture hangs on the run's first
    // row, filled to 3 times FILL_PER_ROW; rows 2 and 3 turn transparent beneath it, and row 0
    // keeps its own icon.
    Sisters().CheckMultGirls(1);
    const auto* girl = reel.ViewIcon(1)->GetComponentInChildren<SummerWinterGirl>();
    ASSERT_NE(girl, nullptr);
    EXPECT_FLOAT_EQ(girl->cardImage->fillAmount, 3 * SlotsSisters::FILL_PER_ROW);
    for (int row = 2; row <= 3; ++row) {
        EXPECT_EQ(reel.ViewIcon(row)->GetComponent<engine::Image>()->color.a, 0) << "row " << row << " is covered";
    }
    EXPECT_EQ(reel.ViewIcon(0)->GetComponent<engine::Image>()->color.a, 1);
}

// One way of damaging an answer: the feature to force, the change made to the answer's JSON in
// place, and what the client must log about it.
struct DamagedSpin {
    const char* name;
    const char* feature;
    std::function<void(nlohmann::json&)> rewrite;
    // A piece of the log line that says what was wrong.
    const char* logged;
};

class SistersBadAnswer : public SistersMachine, public ::testing::WithParamInterface<DamagedSpin> {
protected:
    // The client gets the rewriter's address in place of the server's, and the rewriter passes on
    // to the server's port.
    std::string ClientUrl() override { return testsupport::RewrittenUrl(rewriter, server.Port(), GetParam().rewrite); }

    std::unique_ptr<SpinAnswerRewriter> rewriter;
};

TEST_P(SistersBadAnswer, EndsWithALogLineTheServersBalanceAndTheMachinePlaysOn) {
    testsupport::LogCapture log;
    Admin({"force", "latest", "SISTERS", GetParam().feature});
    Machine().SpinButton();
    // Lets the machine leave its rest, since the wait that follows would otherwise be over before
    // the spin began.
    driver->RunFrames(20);
    ASSERT_GE(PlayWheelsToRest(), 0) << "the spin did not end";
    EXPECT_TRUE(std::any_of(log.messages.begin(), log.messages.end(),
                            [](const std::string& line) { return line.find(GetParam().logged) != std::string::npos; }))
        << "no log line says \"" << GetParam().logged << "\"";
    ASSERT_TRUE(driver->RunUntil([this] { return ShownBalance() == StoredBalance(); }, 5))
        << "shown " << ShownBalance() << ", stored " << StoredBalance();
    // The rewriter is still at work here. Cases that change an answer without a condition damage
    // this spin as well, and the machine must still reach its rest.
    EXPECT_TRUE(SpinToRest()) << "the machine plays on";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SistersBadAnswer,
    ::testing::Values(DamagedSpin{"SisterWithoutReels", "sister-reveal",
                                  [](nlohmann::json& r) {
                                      // A sister is announced, but the list of reels she stands on
                                      // is gone.
                                      r["sisterIndex"] = 0;
                                      r.erase("sisterIndices");
                                  },
                                  "names no reel"},
                      DamagedSpin{"SisterReelOutsideTheReels", "sister-reveal",
                                  [](nlohmann::json& r) {
                                      // Only answers that do hold a sister are changed; a missing
                                      // field reads as -1, which stands for none. The reels are 0
                                      // to 4, so 9 lies beyond them on one side and -2 on the
                                      // other.
                                      if (r.value("sisterIndex", -1) != -1) r["sisterIndices"] = {9, -2};
                                  },
                                  "outside the 5 reels"},
                      DamagedSpin{"WheelSectorOutsideTheWheel", "free-spins",
                                  [](nlohmann::json& r) {
                                      // Leaves answers without a wheel alone, so no wheel is
                                      // invented for an ordinary spin.
                                      if (r.value("sisterBonusFs", -1) != -1) r["sisterBonusFs"] = 42;
                                  },
                                  "outside the wheel"},
                      DamagedSpin{"MoreLightsThanLamps", "big-win", [](nlohmann::json& r) { r["sisterLights"] = 9; },
                                  "for 5 lamps"},
                      DamagedSpin{"UnknownIcon", "sister-reveal",
                                  [](nlohmann::json& r) { r["view"]["view"][0][0] = 977; }, "unknown icon 977"}),
    [](const ::testing::TestParamInfo<DamagedSpin>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Free spins won again: the first free spin's answer names a wheel sector.
class SistersWonAgain : public SistersMachine {
protected:
    std::string ClientUrl() override {
        return testsupport::RewrittenUrl(rewriter, server.Port(), [this](nlohmann::json& result) {
            // Three conditions pick the answer: it belongs to a free spin, more free spins remain
            // after it, and none was changed before. For instance, an answer with fsCnt 0 is
            // passed over, since no free spin would follow the wheel.
            const bool freeSpin = result.value("currMode", "") == "FREESPINS";
            const bool more = result.contains("nextModes") && result["nextModes"].value("fsCnt", 0) > 0;
            // exchange returns the old value, so just the first fitting answer gets a sector. It
            // has to stand last: the && reaches it only when the other two hold, or an earlier
            // answer would use up the flag.
            if (freeSpin && more && !rewritten.exchange(true)) result["sisterBonusFs"] = 3;
        });
    }

    std::unique_ptr<SpinAnswerRewriter> rewriter;
    // Atomic, so the rewriter may set it from another thread than the one the test reads it on.
    std::atomic<bool> rewritten{false};
};

TEST_F(SistersWonAgain, TheWheelShowsAgainBeforeTheNextFreeSpinAndTheFreeSpinsGoOn) {
    Admin({"force", "latest", "SISTERS", "free-spins"});
    Machine().SpinButton();
    driver->RunFrames(20);
    EXPECT_EQ(PlayWheelsToRest(), 2) << "the wheel of the win, then the wheel of the win again";
    EXPECT_TRUE(rewritten);
    // The added win must not leave the machine in free spins: once they are played out, the
    // standard mode is next.
    EXPECT_TRUE(Machine().flow.NextIs("STANDARD"));
    EXPECT_EQ(ShownBalance(), StoredBalance());
}

}  // namespace
