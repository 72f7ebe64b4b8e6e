/*
 * Runs the head entry and lets its completion event remove it and start the next.
 */
#include "game/ui/PopupQueue.h"

void PopupQueue::AddQueuePopup(std::shared_ptr<QueuePopup> popup) {
    if (!popup) return;
    const std::size_t waiting = _queuePopups.size();
    _queuePopups.push_back(std::move(popup));
    // Only an entry added to an empty queue starts at once.
    if (waiting == 0) ExecuteQueuePopup(*_queuePopups.back());
}

void PopupQueue::ExecuteQueuePopup(QueuePopup& popup) {
    // Subscribed before executeFunc runs, so an entry completing inside it is still heard.
    _headSubscription = popup.OnComplete.Subscribe([this] { OnCompleteQueuePopup(); });
    if (popup.executeFunc) popup.executeFunc(popup);
}

void PopupQueue::OnCompleteQueuePopup() {
    if (_queuePopups.empty()) return;
    _completed = std::move(_queuePopups.front());
    _queuePopups.pop_front();
    _completed->OnComplete.Unsubscribe(_headSubscription);
    if (!_queuePopups.empty()) ExecuteQueuePopup(*_queuePopups.front());
}
