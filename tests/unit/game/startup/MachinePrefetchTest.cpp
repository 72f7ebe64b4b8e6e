/*
 * Checks the prefetch that asks for a machine's data early and hands each answer to the one who
 * takes it. Begin sends the requests through a fetch function; after that the answer and the Take
 * may come in either order, and Take returns whether the prefetch serves the caller. The held
 * server keeps the callbacks, so a test decides when and how often an answer arrives.
 */
#include "game/startup/MachinePrefetch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/net/ServerAction.h"

namespace {

using Answer = MachinePrefetch::Answer;

// A server whose answers the test releases by hand.
struct HeldServer {
    std::map<std::string, MachinePrefetch::Callback> asked;

    // The returned function points back to this server, which must therefore outlive its use. A
    // second request for the same action replaces the kept callback.
    MachinePrefetch::Fetch Fetch() {
        return [this](std::string_view action, MachinePrefetch::Callback callback) {
            asked[std::string(action)] = std::move(callback);
        };
    }
    // at() throws for an action that was never asked for, so a missing request cannot pass
    // unnoticed.
    void Answer(const std::string& action, const ::Answer& answer) { asked.at(action)(answer); }
};

constexpr int SLOT = 3;

struct Taken {
    std::vector<Answer> answers;
    MachinePrefetch::Callback Callback() {
        return [this](const Answer& answer) { answers.push_back(answer); };
    }
};

TEST(MachinePrefetch, AsksForTheRecordAndTheLastSpinAndHandsEachOverWhetherItCameBeforeOrAfterTheTake) {
    HeldServer server;
    MachinePrefetch prefetch;
    prefetch.Begin(SLOT, server.Fetch());
    ASSERT_EQ(server.asked.size(), 2u);

    server.Answer(ServerAction::SLOT_DATA, "record");
    Taken record;
    ASSERT_TRUE(prefetch.Take(ServerAction::SLOT_DATA, SLOT, record.Callback()));
    EXPECT_EQ(record.answers, std::vector<Answer>{"record"});

    Taken lastSpin;
    ASSERT_TRUE(prefetch.Take(ServerAction::LAST_SPIN_DATA, SLOT, lastSpin.Callback()));
    EXPECT_TRUE(lastSpin.answers.empty());
    // An empty answer is handed on like any other and does not use up the callback.
    server.Answer(ServerAction::LAST_SPIN_DATA, std::nullopt);
    // A request the session kept while the network was away answers once more.
    server.Answer(ServerAction::LAST_SPIN_DATA, "late");
    EXPECT_EQ(lastSpin.answers, (std::vector<Answer>{std::nullopt, "late"}));
}

TEST(MachinePrefetch, RefusesAnotherMachineASecondTakeAndAnswersOfAnEarlierLoad) {
    HeldServer first;
    MachinePrefetch prefetch;
    prefetch.Begin(SLOT, first.Fetch());
    Taken taken;
    // A refused take leaves the record in place, so the right machine still gets it on the next
    // line.
    EXPECT_FALSE(prefetch.Take(ServerAction::SLOT_DATA, SLOT + 1, taken.Callback()));
    EXPECT_TRUE(prefetch.Take(ServerAction::SLOT_DATA, SLOT, taken.Callback()));
    EXPECT_FALSE(prefetch.Take(ServerAction::SLOT_DATA, SLOT, taken.Callback())) << "a machine opened again asks anew";

    HeldServer second;
    prefetch.Begin(SLOT, second.Fetch());
    // The second Begin has replaced the first load, so its late answer reaches neither the old
    // taker nor the new one.
    first.Answer(ServerAction::SLOT_DATA, "stale");
    EXPECT_TRUE(taken.answers.empty());
    Taken fresh;
    ASSERT_TRUE(prefetch.Take(ServerAction::SLOT_DATA, SLOT, fresh.Callback()));
    second.Answer(ServerAction::SLOT_DATA, "fresh");
    EXPECT_EQ(fresh.answers, std::vector<Answer>{"fresh"});

    prefetch.Forget();
    EXPECT_FALSE(prefetch.Take(ServerAction::LAST_SPIN_DATA, SLOT, fresh.Callback()));
}

}  // namespace
