/*
 * Adds up the children's heights and sets the sum as the list's own height, on waking and each
 * time either event is raised. The events are static, so one raise resizes every subscribed list.
 */
#include "game/ui/widgets/ContentSize.h"

#include "engine/core/GameObject.h"
#include "game/ui/widgets/VerticalLayoutGroup.h"

void ContentSize::Awake() {
    AddSize();
    _addSubscription = ChildAdd.Subscribe([this] { AddSize(); });
    _deleteSubscription = ChildDelete.Subscribe([this] { ReduceSize(); });
}

// The static events outlive the list and their handlers hold `this`, so both subscriptions must
// end here.
void ContentSize::OnDestroy() {
    ChildAdd.Unsubscribe(_addSubscription);
    ChildDelete.Unsubscribe(_deleteSubscription);
}

void ContentSize::AddSize() { SizeOver(Owner().ChildCount()); }

void ContentSize::ReduceSize() {
    const std::size_t count = Owner().ChildCount();
    SizeOver(count > 0 ? count - 1 : 0);
}

void ContentSize::SizeOver(std::size_t children) {
    if (!group) group = Owner().GetComponent<VerticalLayoutGroup>();
    const float spacing = group ? group->spacing : 0;
    float height = group ? group->paddingTop + group->paddingBottom : 0;
    // The last child's spacing counts too: padding 5 + 5, spacing 10 and two children of 100 give
    // 10 + 110 + 110 = 230.
    for (std::size_t i = 0; i < children; ++i) height += Owner().Child(i).transform.Size().y + spacing;
    engine::Transform& rect = OwnerTransform();
    rect.SetSize({rect.Size().x, height});
    objCount = static_cast<int>(children);
}
