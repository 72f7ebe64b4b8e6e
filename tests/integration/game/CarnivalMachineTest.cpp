/*
 * Runs the whole CARNIVAL machine against a test server and checks its features, its drawing rules
 * and its handling of damaged answers. Tests force a feature through an admin command, spin, and
 * wait in game time for the machine to come to rest, then compare the shown balance with the
 * stored one. The drawing tests skip the spin: they put icons straight into the reels and call the
 * code that reacts to them. For damaged or altered answers, a rewriter between client and server
 * changes results on their way, so the machine reads them as it would any other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Image.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/app/BotScriptRunner.h"
#include "game/net/ServerInfo.h"
#include "game/slots/core/IconIds.h"
#include "game/slots/core/Slots.h"
#include "game/slots/core/UIInGame.h"
#include "game/slots/themes/carnival/CarnivalBonusScreen.h"
#include "game/slots/themes/carnival/CarnivalScene.h"
#include "game/slots/themes/carnival/CarnivalSlotLogic.h"
#include "game/slots/themes/carnival/SlotsCarnival.h"
#include "tests/integration/game/MachineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using testsupport::BadAnswer;
using testsupport::FeatureCase;
using testsupport::SpinAnswerRewriter;

// A brand-new player in CARNIVAL.
class CarnivalMachine : public testsupport::MachineFixture {
protected:
    const char* MachineName() const override { return CarnivalScene::NAME; }
    // The level the machine opens at.
    void BeforeOpening() override { Admin({"set-level", "latest", "8"}); }

    // The cast is to a reference, so it throws if the open machine is not the carnival one.
    static SlotsCarnival& Carnival() { return dynamic_cast<SlotsCarnival&>(Machine()); }
    static std::vector<Reel*> FreeSpinReels() { return Machine().reelController->FreespinReels(); }
    // Counts rows in view, not the whole strip: a stack of three characters with two rows showing
    // adds 2.
    static int CountInView(const std::vector<Reel*>& reels, const std::function<bool(int)>& which) {
        int count = 0;
        for (const Reel* reel : reels) {
            for (const int id : reel->ViewIds()) count += which(id) ? 1 : 0;
        }
        return count;
    }
    static int Characters(const std::vector<Reel*>& reels) { return CountInView(reels, SlotsCarnival::IsCharacter); }
    static int Wilds(const std::vector<Reel*>& reels) {
        return CountInView(reels, [](int id) { return id == IconIds::WILD; });
    }
    // Live trails of the wild multiply.
    static std::size_t Trails() {
        // Looks at the direct children of the effects layer only, and tells trails from other
        // effects by their name.
        std::size_t trails = 0;
        const engine::GameObject& layer = *Carnival().effectsLayer;
        for (std::size_t i = 0; i < layer.ChildCount(); ++i) trails += layer.Child(i).Name() == "WildTrace" ? 1 : 0;
        return trails;
    }

    // Taps face-down masks while the mask game takes taps, until it is over.
    void PlayMasks() {
        // Returns at once when no mask game is active, so it can be passed along for features that
        // have none. Otherwise it gives up after 80 rounds of 0.5 s, and the caller has to check
        // that the game really ended.
        for (int round = 0; round < 80 && Machine().IsBonusGameActive(); ++round) {
            for (int i = 0; i < CarnivalBonusScreen::BUTTONS; ++i) {
                engine::GameObject* button =
                    BotScriptRunner::FindActive("BonusCard" + std::to_string(i), [](engine::GameObject& candidate) {
                        const auto* pressable = candidate.GetComponent<engine::Button>();
                        return pressable && pressable->IsInteractable();
                    });
                // One accepted click a round. A tap that falls into a running reveal does no harm,
                // as the next round tries again.
                if (button && engine::EventSystem::ClickObject(*button)) break;
            }
            driver->RunFor(0.5);
        }
    }
};

class CarnivalForcedFeature : public CarnivalMachine, public ::testing::WithParamInterface<FeatureCase> {};

TEST_P(CarnivalForcedFeature, PlaysToItsEndWithTheServersBalanceShown) {
    // The same player callback serves all four features; without a mask game there is nothing for
    // it to tap.
    PlayForcedFeature(GetParam(), [this] { PlayMasks(); });
}

// The wild multiply happens within free spins, so its case expects the same free-spin text as the
// first one.
INSTANTIATE_TEST_SUITE_P(Features, CarnivalForcedFeature,
                         ::testing::Values(FeatureCase{"free-spins", "design Slot:CARNIVAL:Tech:FreeSpin:"},
                                           FeatureCase{"wild-multiply", "design Slot:CARNIVAL:Tech:FreeSpin:"},
                                           FeatureCase{"bonus", "design Slot:CARNIVAL:Tech:BonusGame"},
                                           FeatureCase{"big-win", "design Slot:CARNIVAL:BigWin"}),
                         testsupport::FeatureCaseName);

TEST_F(CarnivalMachine, StandardSpinsNeverRunTheWildMultiply) {
    for (int spin = 1; spin <= 6; ++spin) {
        Machine().SpinButton();
        const bool rested = driver->RunUntil(
            [this] {
                // Sits inside the polled condition, so it is checked throughout the spin and not
                // just once the machine has come to rest.
                EXPECT_FALSE(Carnival().WaitingForWildChange()) << "a standard spin ran the wild multiply";
                return Idle() && !Machine().IsSpin() && Machine().AtRest();
            },
            120);
        // Stops the test here, since another spin cannot be judged while this one is unfinished.
        ASSERT_TRUE(rested) << "spin " << spin;
        EXPECT_EQ(ShownBalance(), StoredBalance()) << "after spin " << spin;
    }
}

TEST_F(CarnivalMachine, OpeningTurnsEveryCharacterOfTheFreeSpinReelsIntoAWild) {
    EXPECT_EQ(Characters(FreeSpinReels()), 0);
    // Gives the check above its meaning: reels with no stacks in view would also show zero
    // characters.
    EXPECT_GT(Wilds(FreeSpinReels()), 0) << "the free-spin strips' stacks of characters stand in view";
}

TEST_F(CarnivalMachine, ThePaytablesFreeSpinNoteCountsTheFreeSpinsOfTheSlotRecord) {
    // The list for the free-spin icon holds numbers of free spins, and its last entry is the one
    // the note quotes. If that entry is 10, the note must say "launch a 10 Free Spins".
    const std::vector<int>& pays = ServerInfo::Instance()->slotData->pays.at(IconIds::FREE_SPIN);
    ASSERT_FALSE(pays.empty());
    ASSERT_TRUE(engine::EventSystem::ClickObject(*BotScriptRunner::FindActive("OpenPaytable")));
    driver->RunFrames(2);
    const engine::GameObject* note = BotScriptRunner::FindActive("Note55");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->FindChild("Text")->GetComponent<engine::Text>()->text,
              "Free Spins symbols will launch a " + std::to_string(pays.back()) + " Free Spins");
}

// The rows of one reel, top first, and what the tall pictures make of them.
struct RunCase {
    const char* name;
    // Icon ids, one for each row. In the cases 1 and 2 are characters and the other ids are not.
    std::vector<int> view;
    std::vector<float> fills;  // of each row's tall picture; -1 for an icon without one
    // Whether the row's own icon is fully transparent because a tall picture covers it.
    std::vector<bool> hidden;
};

class CarnivalTallPictures : public CarnivalMachine, public ::testing::WithParamInterface<RunCase> {};

TEST_P(CarnivalTallPictures, ARunOfACharacterIsOnePictureOverTheRowsItCovers) {
    constexpr int REEL = 1;
    const RunCase& run = GetParam();
    for (std::size_t row = 0; row < run.view.size(); ++row) {
        // All the rows are set before the check below, because a run can only be recognised when
        // its neighbours are in place.
        Machine().UpdateOneIcon(run.view[row], REEL, static_cast<int>(row), SlotType::Standard);
    }
    Carnival().CheckMultIcons(REEL);
    const Reel& reel = *Machine().reelController->StandardReels()[REEL];
    for (std::size_t row = 0; row < run.view.size(); ++row) {
        const engine::GameObject& icon = *reel.ViewIcon(static_cast<int>(row));
        // The tall picture is the icon's first child. An icon without one, or with it switched
        // off, is reported as -1.
        const bool tall = icon.ChildCount() > 0 && icon.Child(0).ActiveSelf();
        // Compared exactly: the expected fills are quarters, which a float holds without rounding.
        EXPECT_EQ(tall ? icon.Child(0).GetComponent<engine::Image>()->fillAmount : -1.0f, run.fills[row])
            << "row " << row;
        EXPECT_EQ(icon.GetComponent<engine::Image>()->color.a == 0, run.hidden[row]) << "row " << row;
    }
}

// The top row of a run carries the picture, filled by the rows it covers out of four: three rows
// give 0.75, two give 0.5. The rows below it get a fill of 0 and hide their own icon. A character
// with no equal neighbour has a fill of 0 but stays visible, and 1 next to 2 does not count as
// equal.
INSTANTIATE_TEST_SUITE_P(
    Runs, CarnivalTallPictures,
    ::testing::Values(
        RunCase{"ThreeOfTwoFromTheTop", {2, 2, 2, 7}, {0.75f, 0, 0, -1}, {false, true, true, false}},
        RunCase{"TwoOfOneAtTheBottom", {7, 3, 1, 1}, {-1, -1, 0.5f, 0}, {false, false, false, true}},
        RunCase{"AWholeReelOfOne", {1, 1, 1, 1}, {1.0f, 0, 0, 0}, {false, true, true, true}},
        RunCase{"OneBesideTwoIsNoRun", {1, 2, 1, 2}, {0, 0, 0, 0}, {false, false, false, false}},
        RunCase{"ASingleCharacterIsDrawnAlone", {5, 2, 6, 99}, {-1, 0, -1, -1}, {false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarnivalMachine, InFreeSpinsEveryWildSendsSparksToEveryCharacterWhichTurnsWildBeforeTheLines) {
    Admin({"force", "latest", "CARNIVAL", "wild-multiply"});
    Machine().SpinButton();
    ASSERT_TRUE(driver->RunUntil([] { return Carnival().WaitingForWildChange(); }, 120));
    // The pass is timed from here. The counts that follow must also be taken now, before any
    // character has changed.
    const double started = engine::Time::TimeSinceStart();
    const int wilds = Wilds(FreeSpinReels());
    const int characters = Characters(FreeSpinReels());
    ASSERT_GT(characters, 0);
    // Time for all the wilds to send their sparks. Two wilds and three characters would then make
    // six trails.
    driver->RunFrames(wilds + 1);
    EXPECT_EQ(Trails(), static_cast<std::size_t>(wilds * characters)) << "one trail a wild and a character";
    EXPECT_TRUE(Machine().linesController->IsComplete()) << "no combination shows while the sparks fly";
    // Takes off the time the frames above used and stops 0.1 s short of the change at 1.5 s. The
    // 0.2 s run below then ends 0.1 s after it, so the change is pinned between the two checks.
    driver->RunFor(1.5 - (engine::Time::TimeSinceStart() - started) - 0.1);
    EXPECT_EQ(Characters(FreeSpinReels()), characters) << "the characters wait for the sparks";
    driver->RunFor(0.2);
    EXPECT_EQ(Characters(FreeSpinReels()), 0);
    // The change swaps icons one for one: no character is lost and no other icon becomes wild.
    EXPECT_EQ(Wilds(FreeSpinReels()), wilds + characters);
    ASSERT_TRUE(driver->RunUntil([] { return !Carnival().WaitingForWildChange(); }, 5));
    // The small allowance covers the start being noticed a little after the pass had begun.
    EXPECT_GE(engine::Time::TimeSinceStart() - started, SlotsCarnival::PASS_SECONDS - 0.05);
    EXPECT_EQ(Machine().linesController->WinEffectCount(), 0u) << "the lines wait for the whole pass";
    // The long limit leaves room for the rest of the forced feature to play out.
    ASSERT_TRUE(RunUntilAtRest(900));
    EXPECT_EQ(Trails(), 0u) << "every trail is gone with its pass";
    EXPECT_EQ(ShownBalance(), StoredBalance());
}

// The views of reels 0 to 4 and the trigger each mask is given.
struct MaskCase {
    const char* name;
    // Outer list by reel from left to right, inner list by row from the top.
    std::vector<std::vector<int>> views;
    std::vector<std::string> clips;  // left, middle, right; empty: the mask stays still
};

class CarnivalMasks : public CarnivalMachine, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(CarnivalMasks, FlashByWhatTheirReelShowsAndSwell) {
    const MaskCase& masks = GetParam();
    for (std::size_t reel = 0; reel < masks.views.size(); ++reel) {
        for (std::size_t row = 0; row < masks.views[reel].size(); ++row) {
            Machine().UpdateOneIcon(masks.views[reel][row], static_cast<int>(reel), static_cast<int>(row),
                                    SlotType::Standard);
        }
    }
    // The logic is started by hand on the icons just placed, so no spin or server answer is
    // involved.
    auto& logic = dynamic_cast<CarnivalSlotLogic&>(*Machine().slotLogic);
    logic.StartLogic();
    EXPECT_TRUE(logic.Ready()) << "the spin does not wait for the pulse";
    const engine::GameObject* objects[] = {logic._leftMask.Get(), logic._middleMask.Get(), logic._rightMask.Get()};
    // Catches the pulse while a flashing mask stands at 1.2 times its size; a mask without a clip
    // must still be at 1.
    driver->RunFor(0.35);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* animator = objects[i]->GetComponent<engine::Animator>();
        EXPECT_EQ(std::string(animator->PlayingClip()), masks.clips[i]) << "mask " << i;
        EXPECT_NEAR(objects[i]->transform.localScale.x, masks.clips[i].empty() ? 1.0f : 1.2f, 0.01f) << "mask " << i;
    }
    // 1.75 s after the start the pulse is over, and all three masks must be back at their own
    // size.
    driver->RunFor(1.4);
    for (const engine::GameObject* mask : objects) EXPECT_NEAR(mask->transform.localScale.x, 1.0f, 0.01f);
}

// In the first case reels 1 to 3 all show both 55 and 77, yet only the middle mask moves, with the
// clip for both. In the second, 55 on reel 0 gives the left mask AnimGreen and 77 on reel 4 gives
// the right one AnimRed. Without either icon every mask stays still.
INSTANTIATE_TEST_SUITE_P(
    Views, CarnivalMasks,
    ::testing::Values(
        MaskCase{"BothOnTheMiddleReel",
                 {{3, 4, 5, 6}, {55, 77, 3, 4}, {55, 6, 77, 7}, {77, 55, 8, 9}, {3, 4, 5, 6}},
                 {"", "AnimGreenRed", ""}},
        MaskCase{"EachOnItsOwn",
                 {{55, 4, 5, 6}, {3, 4, 5, 6}, {3, 4, 5, 6}, {3, 4, 5, 6}, {3, 77, 5, 6}},
                 {"AnimGreen", "", "AnimRed"}},
        MaskCase{"NoneInView", {{3, 4, 5, 6}, {3, 4, 5, 6}, {3, 4, 5, 6}, {3, 4, 5, 6}, {3, 4, 5, 6}}, {"", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// The mask game's answer (the result whose mode is BONUS) rewritten.
class CarnivalBonusRewrite : public CarnivalMachine {
protected:
    // Edits a mask game's result in place before the client receives it.
    virtual void Rewrite(nlohmann::json& result) const = 0;

    // Gives the client the rewriter's address instead of the server's own. The callback holds this
    // fixture, so the two have to live together.
    std::string ClientUrl() override {
        return testsupport::RewrittenUrl(rewriter, server.Port(), [this](nlohmann::json& result) {
            // Other results pass unchanged, including those without a currMode, which read as an
            // empty text here.
            if (result.value("currMode", "") == "BONUS") Rewrite(result);
        });
    }

    // Owned by the fixture, so the rewriter stays up for as long as the client may ask it for
    // answers.
    std::unique_ptr<SpinAnswerRewriter> rewriter;
};

// Free spins after the mask game, as three free-spin icons beside the three
// masks bring.
class CarnivalBonusBeforeFreeSpins : public CarnivalBonusRewrite {
protected:
    // Indexing creates nextModes or fsCnt if the result lacks them, so the free spins follow in
    // either case.
    void Rewrite(nlohmann::json& result) const override { result["nextModes"]["fsCnt"] = 10; }
};

TEST_F(CarnivalBonusBeforeFreeSpins, TheBonusWinIsCountedIntoTheShownWinOnce) {
    Admin({"force", "latest", "CARNIVAL", "bonus"});
    Machine().SpinButton();
    ASSERT_TRUE(driver->RunUntil([] { return BotScriptRunner::FindActive("CarnivalBonusGame") != nullptr; }, 120));
    // Confirms that the rewritten answer has arrived; without it the test would say nothing about
    // the order of the two features.
    ASSERT_TRUE(Machine().flow.NextIs("FREESPINS"));
    // Read while the mask game is open but unplayed, so the difference at the end holds the bonus
    // alone. A bonus of 500 must raise the win by 500; counted twice it would be 1000.
    const std::int64_t before = Machine().flow.currentWin;
    const std::int64_t bonusWin = ServerInfo::Instance()->spinData->bonusWin;
    ASSERT_GT(bonusWin, 0);
    PlayMasks();
    ASSERT_FALSE(Machine().IsBonusGameActive());
    EXPECT_EQ(Machine().flow.currentWin - before, bonusWin);
}

class CarnivalBadMaskGame : public CarnivalBonusRewrite, public ::testing::WithParamInterface<BadAnswer> {
protected:
    void Rewrite(nlohmann::json& result) const override { GetParam().rewrite(result); }
};

TEST_P(CarnivalBadMaskGame, EndsWithTheServersBonusWinAndALogLine) {
    // Listens from before the spin, because the broken answer may be reported at any point up to
    // the end of the game.
    testsupport::LogCapture log;
    Admin({"force", "latest", "CARNIVAL", "bonus"});
    ASSERT_TRUE(SpinToRest());
    PlayMasks();
    ASSERT_TRUE(RunUntilAtRest(120)) << "the mask game never ended";
    EXPECT_TRUE(testsupport::Logged(log.messages, GetParam().logged))
        << "no log line says \"" << GetParam().logged << "\"";
    EXPECT_EQ(ShownBalance(), StoredBalance());
    // A second full spin shows that the damaged game left nothing behind that blocks the machine
    // or upsets the balance.
    EXPECT_TRUE(SpinToRest()) << "the machine plays on";
    EXPECT_EQ(ShownBalance(), StoredBalance());
}

// With {4} one tap can be answered and the log says so. Lost costs are reported by the same text
// as lost cards. UnknownMask fills all twelve buttons with 9, so whichever mask is turned first is
// an unknown one.
INSTANTIATE_TEST_SUITE_P(
    Answers, CarnivalBadMaskGame,
    ::testing::Values(
        BadAnswer{"NoSequence", [](nlohmann::json& r) { r.erase("bonusSequence"); }, "ends after 0 taps"},
        BadAnswer{"SequenceShorterThanTheTaps", [](nlohmann::json& r) { r["bonusSequence"] = {4}; },
                  "ends after 1 taps"},
        BadAnswer{"ButtonOutsideTheBoard", [](nlohmann::json& r) { r["bonusSequence"][0] = 40; }, "button 40"},
        BadAnswer{"NoCosts", [](nlohmann::json& r) { r.erase("bonusCardsCost"); }, "no bonusCards"},
        BadAnswer{"UnknownMask", [](nlohmann::json& r) { r["bonusCards"]["array"] = std::vector<int>(12, 9); },
                  "Wrong id mask!"}),
    [](const ::testing::TestParamInfo<BadAnswer>& info) { return std::string(info.param.name); });

// DamagedSpins wraps the carnival fixture, adding the altered answer and the checks made by
// PlayDamagedSpin.
class CarnivalBadSpinAnswer : public testsupport::DamagedSpins<CarnivalMachine> {};

TEST_P(CarnivalBadSpinAnswer, EndsTheSpinWithALogLineAndTheServersBalance) {
    PlayDamagedSpin();
    EXPECT_TRUE(SpinToRest(60)) << "the player can spin on";
}

// The damage covers lists of the wrong length, fields that are gone, a text where a number
// belongs, and numbers outside their range. Erasing index 4 leaves four offsets for five reels,
// while erasing the whole list is reported as 0 offsets.
INSTANTIATE_TEST_SUITE_P(
    Answers, CarnivalBadSpinAnswer,
    ::testing::Values(
        BadAnswer{"FourOffsetsForFiveReels", [](nlohmann::json& r) { r["offsets"].erase(4); }, "4 offsets for 5 reels"},
        BadAnswer{"NoOffsets", [](nlohmann::json& r) { r.erase("offsets"); }, "0 offsets for 5 reels"},
        BadAnswer{"BalanceAText", [](nlohmann::json& r) { r["balance"] = "lots"; }, "cannot be read"},
        BadAnswer{"NoBalance", [](nlohmann::json& r) { r.erase("balance"); }, "has no balance"},
        BadAnswer{"UnknownIconInView", [](nlohmann::json& r) { r["view"]["view"][2][3] = 977; }, "unknown icon 977"},
        BadAnswer{"OffsetOutsideTheStrip", [](nlohmann::json& r) { r["offsets"][1] = 4000; }, "outside its strip"}),
    [](const ::testing::TestParamInfo<BadAnswer>& info) { return std::string(info.param.name); });

}  // namespace
