#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class VerticalLayoutGroup;

// A vertical list that sizes its own height to its children: the sum of
// their heights, one spacing after each, and the group's padding.
class ContentSize : public engine::Component {
public:
    // Raised by nothing today; every list resizes on them.
    static inline engine::Event<> ChildAdd;
    static inline engine::Event<> ChildDelete;

    engine::Ref<VerticalLayoutGroup> group;
    int objCount = 0;
    float size = 0;  // not read

    void AddSize();
    // The height without the last child, which is being removed and still there.
    void ReduceSize();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SizeOver(std::size_t children);

    engine::Event<>::Id _addSubscription = 0;
    engine::Event<>::Id _deleteSubscription = 0;
};
