/*
 * Passes a child's start, removal or change of size on to the self-sizing containers above it, so
 * that they work out their height again.
 */
#include "game/ui/widgets/GroupElement.h"

#include "engine/core/GameObject.h"
#include "game/ui/widgets/ContentSize.h"
#include "game/ui/widgets/ContentSizeMultiple.h"

void GroupElement::Start() { Tell(&ContentSize::AddSize, false); }

void GroupElement::OnDestroy() { Tell(&ContentSize::ReduceSize, true); }

void GroupElement::OnValuesChanged() { Tell(&ContentSize::ReduceSize, false); }

void GroupElement::Tell(void (ContentSize::*resizeList)(), bool reduceGrid) {
    // The two lookups are independent: either may find nothing, and if both find something, both
    // are resized.
    if (auto* list = Owner().GetComponentInParent<ContentSize>()) (list->*resizeList)();
    if (auto* grid = Owner().GetComponentInParent<ContentSizeMultiple>()) grid->UpdateSize(reduceGrid);
}
