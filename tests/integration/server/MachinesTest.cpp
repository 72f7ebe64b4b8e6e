/*
 * Plays the slot machines over HTTP against an in-process server and checks both the shape of
 * their results and the money they move. The parameterised test lists the active machines and
 * spins them one after another, forcing features through the admin commands at intervals and
 * keeping a running balance of its own to compare with the server's. All machines are played on
 * one account, so a machine starts from the balance the one before it left. The second test builds
 * its own server over a folder with a single model and checks how the rest of the machines answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "server/math/Feature.h"
#include "tests/integration/server/ServerFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;
using testsupport::ApiClient;

// Every machine with a model, played through the API as a client plays it.
class Machines : public testsupport::ServerFixture {
protected:
    struct Entry {
        int id;
        std::string type;
    };

    // Inactive machines are left out because the server answers requests for them with 404, as the
    // last test here checks.
    std::vector<Entry> ActiveMachines(ApiClient& player) {
        std::vector<Entry> active;
        for (const json& slot : ApiClient::Json(player.Get("/slots"))) {
            if (slot["active"].get<bool>()) active.push_back({slot["id"].get<int>(), slot["type"].get<std::string>()});
        }
        return active;
    }
};

// The members every client machine reads from a spin result, with their types.
void ExpectWellFormedResult(const json& result, const std::string& type) {
    // Puts the whole result into the message of a failed check below, as the checks themselves
    // name a member at most.
    SCOPED_TRACE(type + ": " + result.dump());
    for (const char* member : {"bet", "appliedBet", "win", "savedWin", "balance", "playerLevel", "exp", "bonusWin"}) {
        EXPECT_TRUE(result[member].is_number_integer()) << member;
    }
    EXPECT_TRUE(result["view"]["view"].is_array());
    EXPECT_TRUE(result["offsets"].is_array());
    EXPECT_TRUE(result["currMode"].is_string());
    EXPECT_TRUE(result["type"].is_string());
    EXPECT_TRUE(result["icons"]["list"].is_array());
    const json& next = result["nextModes"];
    EXPECT_TRUE(next["bonus"].is_boolean());
    EXPECT_TRUE(next["fsCnt"].is_number_integer());
    EXPECT_TRUE(next["rsCnt"].is_number_integer());
    EXPECT_EQ(next["rsHolder"].size(), 2u);
    // The bonus members are looked for only in a result played in BONUS mode, and the machine's
    // type decides which set is expected.
    if (result["currMode"] == "BONUS") {
        EXPECT_TRUE(result["bonusSequence"].is_array());
        if (type == "VIKINGS") {
            EXPECT_TRUE(result["bonusField"]["list"].is_array());
            EXPECT_TRUE(result["bonusResults"].is_array());
        } else if (type == "HEAVENHELL") {
            EXPECT_TRUE(result["bonusType"].is_number_integer());
            // One cost and one mark belong to each entry of bonusSequence, so a sequence of three
            // entries needs three of both.
            EXPECT_EQ(result["sectorsCosts"].size(), result["bonusSequence"].size());
            EXPECT_EQ(result["sectorsMarks"].size(), result["bonusSequence"].size());
        } else {
            // A type without a branch of its own is held to the card game's members, so a machine
            // with another kind of bonus needs a branch above.
            EXPECT_TRUE(result["bonusCards"]["array"].is_array());
            EXPECT_TRUE(result["bonusCardsCost"]["array"].is_array());
        }
    }
    // Unlike the bonus members, the members of SISTERS and VIKINGS below are expected in every
    // mode, and so also in the last spin of a machine not played yet.
    if (type == "SISTERS") {
        EXPECT_TRUE(result["summer"].is_boolean());
        EXPECT_TRUE(next["summer"].is_boolean());
        EXPECT_TRUE(result["sisterIndex"].is_number_integer());
        EXPECT_TRUE(result["sisterIndices"].is_array());
        EXPECT_TRUE(result["sisterBonusFs"].is_number_integer());
        EXPECT_TRUE(result["sisterLights"].is_number_integer());
    }
    if (type == "VIKINGS") {
        EXPECT_TRUE(result["shipPos"].is_number_integer());
        EXPECT_TRUE(next["shipPos"].is_number_integer());
        EXPECT_TRUE(next["rsMode"].is_boolean());
        EXPECT_TRUE(next["stickyView"]["view"].is_array());
    }
}

TEST_P(Machines, EveryMachineAnswersEveryRequestAndItsBalanceReconciles) {
    auto player = NewPlayer();
    // Admin acts on the player that "latest" resolves to, so the account has to exist by now. The
    // balance is this large because the spin loop has no case for a SHORT_MONEY result.
    Admin([](slotserver::AdminCommands& admin, int64_t id) {
        admin.SetLevel(id, 80);
        admin.SetBalance(id, 1000000000);
    });
    const std::vector<Entry> machines = ActiveMachines(*player);
    // An empty list would skip the loop and let the test pass without a single spin.
    ASSERT_GE(machines.size(), 2u);
    for (const Entry& machine : machines) {
        SCOPED_TRACE(machine.type);
        const std::string id = std::to_string(machine.id);
        const json slot = ApiClient::Json(player->Get("/slots/" + id));
        EXPECT_EQ(slot["type"], machine.type);
        EXPECT_TRUE(slot["reelsMap"].contains(machine.type + "_STANDARD"));
        EXPECT_FALSE(slot["lines"].empty());
        // Asked before this player has spun the machine, so the first result a client is shown
        // must be complete as well.
        ExpectWellFormedResult(ApiClient::Json(player->Get("/lastspin/" + id)), machine.type);

        // Takes the second bet, so a machine has to offer at least two.
        const int bet = slot["bets"][1];
        const std::vector<slotserver::math::Feature>& features = slotserver::math::FeaturesOf(machine.type);
        // Read again for each machine, as the spins on the one before have moved it.
        int64_t balance = player->Player()["balance"];
        for (int spin = 0; spin < 1000; ++spin) {
            // Forces a feature at spins 0, 40, 80 and so on up to 960, 25 times in all, and goes
            // round the list. With three features, spin 80 takes index 2 and spin 120 gives 3 % 3
            // = 0, the first again. The list must not be empty, or the modulo would divide by
            // zero.
            if (spin % 40 == 0) {
                const std::string feature(slotserver::math::FeatureName(features[(spin / 40) % features.size()]));
                Admin([&](slotserver::AdminCommands& admin, int64_t account) {
                    admin.Force(account, machine.type, feature);
                });
            }
            const json result = player->Spin(machine.id, bet);
            ExpectWellFormedResult(result, machine.type);
            // Spins in any other mode are free. With a bet of 100 and a win of 30, a STANDARD spin
            // moves the balance by -70 and a free one by +30.
            const int64_t charged = result["currMode"] == "STANDARD" ? bet : 0;
            balance += result["win"].get<int64_t>() - charged;
            // Stops at the first difference, since every later balance builds on this one.
            ASSERT_EQ(result["balance"], balance) << "spin " << spin;
            const json record = player->Player();
            // Africa plays respins before a pending bonus game; the others the bonus game first.
            const bool bonusNext = result["nextModes"]["bonus"].get<bool>() &&
                (machine.type != "AFRICA" || result["nextModes"]["rsCnt"] == 0);
            // The record names a slot exactly when the bonus game is the next thing to play. For
            // AFRICA with a bonus pending and rsCnt at 2 the member is still null; once rsCnt is 0
            // it must be set.
            EXPECT_EQ(record["unFinishedBonusSlotId"].is_null(), !bonusNext);
        }
        EXPECT_EQ(player->Player()["balance"], balance);
    }
}

SERVER_TESTS_ON_EVERY_STORAGE(Machines);

// The settings list five machines; one whose model is missing from the
// models folder is inactive and refuses its requests.
TEST(MachinesWithoutModel, AreListedInactiveAndAnswerNotFound) {
    testsupport::TempFolder dir;
    std::filesystem::create_directory(dir.File("models"));
    std::filesystem::copy_file(testsupport::SourceDir() / "assets" / "models" / "africa.json",
                               dir.File("models") / "africa.json");
    const slotserver::ServerSettings settings = testsupport::ShippedServerSettings();
    slotserver::ServerOptions options;
    options.dbPath = dir.File("server.db");
    options.modelsDir = dir.File("models");
    options.logPath = dir.File("access.log");
    // Declared after dir, so it is destroyed before the folder that holds its database and log.
    slotserver::GameServer server;
    server.Start(settings, options);
    ApiClient player("127.0.0.1", server.Port());
    ASSERT_EQ(player.FetchTokens(settings.clientCredentials)->status, 200);
    for (const json& slot : ApiClient::Json(player.Get("/slots"))) {
        EXPECT_EQ(slot["active"].get<bool>(), slot["type"] == "AFRICA") << slot.dump();
    }
    // Slot 1 is one of the machines without a model. Its details, its last result and a spin on it
    // are all refused alike.
    EXPECT_EQ(player.Get("/slots/1")->status, 404);
    EXPECT_EQ(player.Get("/lastspin/1")->status, 404);
    EXPECT_EQ(player.Post("/spin", {{"slotId", "1"}, {"bet", "100"}})->status, 404);
    server.Stop();
}

}  // namespace
