/*
 * Checks that an event stays consistent when its listeners change the list or throw while it is
 * being raised.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/events/Event.h"

using engine::Event;

TEST(Event, ListenersRemovedDuringARaiseAreNotCalledAfterwards) {
    Event<int> event;
    int first = 0, second = 0;
    // Declared before the first listener, which reads it by reference when called, after it has
    // been filled in.
    Event<int>::Id secondId = 0;
    event.Subscribe([&](int v) {
        first += v;
        event.Unsubscribe(secondId);
    });
    secondId = event.Subscribe([&](int v) { second += v; });
    event.Invoke(5);
    event.Invoke(5);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 0);
}

TEST(Event, ListenersAddedDuringARaiseWaitForTheNext) {
    Event<> event;
    int late = 0;
    // Each raise adds one more listener. The second raise calls only the one added by the first,
    // so the count is 1.
    event.Subscribe([&] { event.Subscribe([&] { ++late; }); });
    event.Invoke();
    EXPECT_EQ(late, 0);
    event.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(Event, AThrowingListenerDoesNotKeepTheOthersFromBeingCalled) {
    Event<> event;
    int after = 0;
    event.Subscribe([] { throw std::runtime_error("listener failed"); });
    event.Subscribe([&] { ++after; });
    EXPECT_NO_THROW(event.Invoke());
    EXPECT_EQ(after, 1);
}
