/*
 * Starts a routine on each enabling that waits out the lifetime and then destroys the owner.
 */
#include "game/ui/widgets/DestroyAfterTime.h"

#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"

void DestroyAfterTime::OnEnable() { StartRoutine(RemoveLater()); }

engine::Routine DestroyAfterTime::RemoveLater() {
    co_await engine::WaitForSeconds(LIFE_SECONDS);
    engine::GameObject::Destroy(Owner());
}
