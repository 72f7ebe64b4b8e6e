/*
 * Turns both ships to the next place the server names and holds the machine back through the ready
 * flag meanwhile. StartLogic decides whether there is a move at all; Turn starts the tween, and
 * the one marked last sets ready again at its end.
 */
#include "game/slots/themes/vikings/VikingsSlotLogic.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/AudioManager.h"
#include "game/net/ServerInfo.h"
#include "game/slots/themes/vikings/ShipCourse.h"

void VikingsSlotLogic::StartLogic() {
    const ServerInfo* info = ServerInfo::Instance();
    const SpinResult* result = info && info->spinData ? &*info->spinData : nullptr;
    // Without a next mode the place is -1.
    const int next = result && result->nextModes ? result->nextModes->shipPos : -1;
    if (!result || result->shipPos == next) {
        ready = true;
        return;
    }
    const std::optional<float> angle = ShipCourse::AngleOf(next);
    if (!angle) {
        engine::Log::Error("VikingsSlotLogic: the ship has no place " + std::to_string(next) + "; it stays");
        ready = true;
        return;
    }
    ready = false;
    // Not marked last, so this turn does not end the wait.
    if (standardShip) Turn(*standardShip, *angle, false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(Sound::ShipRespins);
    if (freespinShip) {
        Turn(*freespinShip, *angle, true);
    } else {
        // With no free-spin ship there is no tween to report back, so the wait ends here.
        ready = true;
    }
}

void VikingsSlotLogic::Turn(engine::GameObject& ship, float angle, bool last) {
    // An earlier turn is stopped before the angle is read; otherwise two tweens would pull at the
    // same ship.
    engine::Tweens::KillTweensOf(ship);
    const float to = ShipCourse::ShortestTo(ship.transform.localRotation, ShipCourse::RotationOf(angle));
    engine::Tween turn = engine::Tweens::Rotate(ship, to, TURN_SECONDS);
    if (!last) return;
    engine::Ref<VikingsSlotLogic> self(*this);
    // The Ref guards against the logic being destroyed before the turn ends.
    turn.OnComplete([self] {
        if (self) self->ready = true;
    });
}
