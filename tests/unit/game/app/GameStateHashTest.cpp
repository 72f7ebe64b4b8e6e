/*
 * Checks that the hash of a game state is split into parts and that a change moves only the part
 * it belongs to. Each case takes the same sample state, applies one change to a copy and compares
 * the two hashes part by part. FirstDifference must then point to that same part. The last test
 * covers the hexadecimal text of a hash value, written and read back.
 */
#include "game/app/replay/GameState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Sample state that the cases change. Each change has to differ from what is set here: machineOpen
// starts as true because its case turns it off, while flags such as spinning keep their defaults
// because their cases turn them on.
GameState Playing() {
    GameState state;
    state.scene = "AFRICA";
    state.hasPlayer = true;
    state.balance = 100000;
    state.gems = 10;
    state.level = 3;
    state.experience = 250;
    state.bet = 1000;
    state.offsets = {3, 17, 8, 22, 5};
    // Each reel holds its icons and whether it is spinning.
    state.reels = {{{1, 2, 3}, false}, {{4, 5, 6}, false}};
    state.openWindows = {"Shop"};
    state.machineOpen = true;
    state.mode = "STANDARD";
    state.spinType = "STANDARD";
    return state;
}

struct Change {
    const char* what;
    // Edits the copied state in place; the state it was copied from stays as the reference.
    std::function<void(GameState&)> apply;
    StateHash::Part part;
};

class AChangeOfState : public testing::TestWithParam<Change> {};

// Each change moves its own part of the hash and no other, so a replay that
// differs names the part that went another way.
TEST_P(AChangeOfState, ChangesItsPartOfTheHashAndNoOther) {
    const GameState before = Playing();
    GameState after = before;
    GetParam().apply(after);

    const StateHash was = before.Hash();
    const StateHash is = after.Hash();
    // Goes through all the parts, so a change that also spills into a second part fails here.
    for (std::size_t part = 0; part < StateHash::PART_COUNT; ++part) {
        if (part == GetParam().part) {
            EXPECT_NE(was.parts[part], is.parts[part]) << StateHash::PART_NAMES[part];
        } else {
            EXPECT_EQ(was.parts[part], is.parts[part]) << StateHash::PART_NAMES[part];
        }
    }
    // Only one part differs by now, so the first difference can be no other.
    EXPECT_EQ(was.FirstDifference(is), GetParam().part);
}

// The offset case changes the last entry and the icon case the second reel, so a hash that took in
// just the first entries would fail.
INSTANTIATE_TEST_SUITE_P(
    GameStateHash, AChangeOfState,
    testing::Values(Change{"scene", [](GameState& s) { s.scene = "Lobby"; }, StateHash::SCENE},
                    Change{"loading", [](GameState& s) { s.sceneLoading = true; }, StateHash::SCENE},
                    Change{"balance", [](GameState& s) { s.balance += 1; }, StateHash::PLAYER},
                    Change{"gems", [](GameState& s) { s.gems -= 1; }, StateHash::PLAYER},
                    Change{"level", [](GameState& s) { s.level = 4; }, StateHash::PLAYER},
                    Change{"experience", [](GameState& s) { s.experience = 251; }, StateHash::PLAYER},
                    Change{"bet", [](GameState& s) { s.bet = 2000; }, StateHash::PLAYER},
                    Change{"offset", [](GameState& s) { s.offsets[4] = 6; }, StateHash::REELS},
                    Change{"icon", [](GameState& s) { s.reels[1].icons[0] = 9; }, StateHash::REELS},
                    // The same icons split otherwise between the reels.
                    Change{"reelSplit",
                           [](GameState& s) {
                               // Read in a row, the icons are still 1 to 6, but split two and four
                               // instead of three and three. The hash therefore has to take in
                               // where each reel ends, not just the icons.
                               s.reels[0].icons = {1, 2};
                               s.reels[1].icons = {3, 4, 5, 6};
                           },
                           StateHash::REELS},
                    Change{"reelSpinning", [](GameState& s) { s.reels[0].spinning = true; }, StateHash::REELS},
                    Change{"window", [](GameState& s) { s.openWindows.push_back("BigWinPopup"); }, StateHash::POPUPS},
                    Change{"queued", [](GameState& s) { s.queuedPopups = 1; }, StateHash::POPUPS},
                    Change{"machineOpen", [](GameState& s) { s.machineOpen = false; }, StateHash::FEATURE},
                    Change{"spinning", [](GameState& s) { s.spinning = true; }, StateHash::FEATURE},
                    Change{"bonusGame", [](GameState& s) { s.bonusGame = true; }, StateHash::FEATURE},
                    Change{"mode", [](GameState& s) { s.mode = "FREE_SPINS"; }, StateHash::FEATURE},
                    Change{"spinType", [](GameState& s) { s.spinType = "SHORT_MONEY"; }, StateHash::FEATURE}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.what); });

TEST(StateHash, ReadsBackItsOwnHexAndRefusesOtherText) {
    // 0 and the largest value are the ends of the range. 0 must come back as a value, so it cannot
    // double as the sign of a refusal.
    for (const std::uint64_t value : {0ull, 1ull, 0xcbf29ce484222325ull, ~0ull}) {
        EXPECT_EQ(StateHash::ParseHex(StateHash::Hex(value)), value);
    }
    // The last text has 17 digits and needs 65 bits, so it must be refused instead of wrapping
    // round to 0. Empty text and a blank between digits are refused as well.
    for (const char* text : {"", "xyz", "12 34", "10000000000000000"}) EXPECT_FALSE(StateHash::ParseHex(text)) << text;
}

}  // namespace
