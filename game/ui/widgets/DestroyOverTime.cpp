/*
 * Destroys the owner when a wait begun at start runs out, or earlier if Kill is called.
 */
#include "game/ui/widgets/DestroyOverTime.h"

#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"

void DestroyOverTime::Start() { StartRoutine(KillLater()); }

void DestroyOverTime::Kill() { engine::GameObject::Destroy(Owner()); }

engine::Routine DestroyOverTime::KillLater() {
    co_await engine::WaitForSeconds(_lifeTime);
    Kill();
}
