/*
 * Checks that a popup queue shows one entry at a time, in the order of adding, and moves on when
 * the entry at the head completes. Most cases are written as short step strings that a
 * parameterised test plays through a fixture, comparing the letters shown and the number of
 * entries left. Two separate tests cover an entry with no show function and one that completes
 * while it is being shown.
 */
#include "game/ui/PopupQueue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Records which entries were shown, in order; entries complete on command.
struct QueueFixture {
    PopupQueue queue;
    std::vector<std::shared_ptr<QueuePopup>> entries;
    std::string shown;

    void Add(char name, bool showsItself = true) {
        auto entry = std::make_shared<QueuePopup>();
        // The callback holds a pointer to this fixture, so the fixture must stay where it is while
        // entries can still be shown.
        if (showsItself) entry->executeFunc = [this, name](QueuePopup&) { shown += name; };
        entries.push_back(entry);
        queue.AddQueuePopup(entry);
    }
    // Completed entries stay in the vector, so an index keeps meaning the nth entry added. An
    // index out of range throws instead of reading past the end.
    void Complete(std::size_t index) { entries.at(index)->Complete(); }
};

struct Sequence {
    friend void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

    const char* name;
    std::string steps;  // a letter adds that popup, a digit completes entry n
    std::string shown;
    // Counts the entry on show as well: after "abc" only a is shown, yet this is 3.
    std::size_t waiting;
};

class PopupQueueSequences : public ::testing::TestWithParam<Sequence> {};

TEST_P(PopupQueueSequences, ShowsOneAtATimeInOrder) {
    QueueFixture fixture;
    for (char step : GetParam().steps) {
        if (std::isdigit(static_cast<unsigned char>(step))) {
            fixture.Complete(static_cast<std::size_t>(step - '0'));
        } else {
            fixture.Add(step);
        }
    }
    EXPECT_EQ(fixture.shown, GetParam().shown);
    EXPECT_EQ(fixture.queue.Count(), GetParam().waiting);
}

// Traced for "ab01c": a shows and b waits, 0 completes a and shows b, 1 empties the queue, and c
// then shows at once, leaving a count of 1.
INSTANTIATE_TEST_SUITE_P(PopupQueue, PopupQueueSequences,
                         ::testing::Values(Sequence{"ThreeAddedShowOnlyTheFirst", "abc", "a", 3},
                                           Sequence{"CompletingTheHeadShowsTheNextInTheSameCall", "abc0", "ab", 2},
                                           Sequence{"CompletingAllEmptiesTheQueue", "abc012", "abc", 0},
                                           Sequence{"AnEntryAddedToAnEmptyQueueShowsAtOnce", "ab01c", "abc", 1},
                                           Sequence{"CompletingAWaitingEntryDoesNothing", "abc2", "a", 3},
                                           Sequence{"CompletingTheHeadTwiceMovesOnOnce", "abc00", "ab", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PopupQueue, AnEntryWithoutAShowStaysAtTheHeadUntilItCompletes) {
    QueueFixture fixture;
    fixture.Add('a', false);
    fixture.Add('b');
    EXPECT_EQ(fixture.shown, "");
    fixture.Complete(0);
    EXPECT_EQ(fixture.shown, "b");
}

TEST(PopupQueue, AnEntryMayCompleteFromItsOwnShowAndTheQueueLetsGoOfIt) {
    PopupQueue queue;
    int secondShown = 0;
    queue.AddQueuePopup(std::make_shared<QueuePopup>([](QueuePopup& self) { self.Complete(); }));
    queue.AddQueuePopup(std::make_shared<QueuePopup>([&secondShown](QueuePopup&) { ++secondShown; }));
    // The first entry was gone before the second was added, so the second showed immediately and
    // is the one entry still counted.
    EXPECT_EQ(secondShown, 1);
    EXPECT_EQ(queue.Count(), 1u);
}

}  // namespace
