#include "server/http/RequestQueues.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace slotserver {
namespace {

// Workers that run what they were handed only when the test says so.
class ManualWorkers {
public:
    RequestQueues Queues(std::size_t limit) {
        return RequestQueues([this](RequestQueues::Job job) { _handed.push_back(std::move(job)); }, limit);
    }
    std::size_t Handed() const { return _handed.size(); }
    // Runs the oldest job handed over.
    void RunOne() {
        RequestQueues::Job job = std::move(_handed.front());
        _handed.pop_front();
        job();
    }

private:
    std::deque<RequestQueues::Job> _handed;
};

TEST(RequestQueues, OneSendersJobsReachTheWorkersOneAtATimeInOrder) {
    ManualWorkers workers;
    RequestQueues queues = workers.Queues(8);
    std::vector<std::string> ran;
    for (const char* job : {"a1", "a2", "a3"}) {
        ASSERT_TRUE(queues.Post("player a", [&ran, job] { ran.push_back(job); }));
    }
    ASSERT_TRUE(queues.Post("player b", [&ran] { ran.push_back("b1"); }));
    EXPECT_EQ(workers.Handed(), 2u) << "a's first and b's first; a's others wait without a worker";

    workers.RunOne();  // a1, which hands a2 over
    EXPECT_EQ(workers.Handed(), 2u);
    while (workers.Handed() > 0) workers.RunOne();
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "b1", "a2", "a3"}));
}

TEST(RequestQueues, WhatFollowsAJobFindsTheSendersNextOneHandedOn) {
    ManualWorkers workers;
    RequestQueues queues = workers.Queues(1);
    std::size_t handedWhenAnswered = 0;
    ASSERT_TRUE(queues.Post(
        "a", [] {}, [&] { handedWhenAnswered = workers.Handed(); }));
    ASSERT_TRUE(queues.Post("a", [] {}));
    workers.RunOne();
    EXPECT_EQ(handedWhenAnswered, 1u) << "the waiting one, so a request sent on the answer finds room";
    EXPECT_TRUE(queues.Post("a", [] {}));
}

TEST(RequestQueues, ASenderBeyondItsLimitIsRefusedUntilItsQueueMoves) {
    ManualWorkers workers;
    RequestQueues queues = workers.Queues(2);
    int ran = 0;
    const auto job = [&ran] { ++ran; };
    struct Case {
        const char* key;
        bool accepted;
    };
    for (const Case& c : {
             Case{"a", true},  // runs
             Case{"a", true},  // waits
             Case{"a", true},  // waits
             Case{"a", false},  // a third waiting one
             Case{"b", true},  // another sender is not held to a's count
             Case{"", true},  // no sender: never queued, never refused
             Case{"", true},
         }) {
        EXPECT_EQ(queues.Post(c.key, job), c.accepted) << "key '" << c.key << "'";
    }
    workers.RunOne();  // a's first: one of its two waiting runs next
    EXPECT_TRUE(queues.Post("a", job));
    EXPECT_FALSE(queues.Post("a", job));
    while (workers.Handed() > 0) workers.RunOne();
    EXPECT_EQ(ran, 7);
    EXPECT_TRUE(queues.Post("a", job)) << "an emptied queue starts again";
    EXPECT_EQ(workers.Handed(), 1u);
}

}  // namespace
}  // namespace slotserver
