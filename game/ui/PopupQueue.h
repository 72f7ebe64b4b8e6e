#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "engine/events/Event.h"
#include "game/ui/QueuePopup.h"

// Shows popups strictly one at a time in the order they were added. The entry
// being shown is the head; completing it shows the next in the same call. An
// entry whose popup never completes holds back every later one.
class PopupQueue {
public:
    void AddQueuePopup(std::shared_ptr<QueuePopup> popup);
    // Dequeues the head (the entry that completed) and shows the next one.
    void OnCompleteQueuePopup();
    void ExecuteQueuePopup(QueuePopup& popup);

    std::size_t Count() const { return _queuePopups.size(); }
    const QueuePopup* Head() const { return _queuePopups.empty() ? nullptr : _queuePopups.front().get(); }

private:
    std::deque<std::shared_ptr<QueuePopup>> _queuePopups;
    engine::Event<>::Id _headSubscription = 0;
    // The entry that completed last stays alive until the next completes: its
    // OnComplete is still being raised when the queue lets go of it.
    std::shared_ptr<QueuePopup> _completed;
};
