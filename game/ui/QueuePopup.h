#pragma once

#include <functional>

#include "engine/events/Event.h"

// One entry of a UI root's popup queue. executeFunc shows the popup; the
// popup's own code calls Complete() once it has finished (closed or timed
// out), which lets the queue move on to the next entry.
class QueuePopup {
public:
    using QueuePopupDelegate = std::function<void(QueuePopup&)>;

    explicit QueuePopup(QueuePopupDelegate executeFunc = {}) : executeFunc(std::move(executeFunc)) {}

    QueuePopupDelegate executeFunc;
    engine::Event<> OnComplete;

    void Complete() {
        if (OnComplete.ListenerCount() > 0) OnComplete.Invoke();
    }
};
