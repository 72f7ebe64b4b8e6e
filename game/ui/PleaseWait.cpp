/*
 * Turns the spinner by unscaled frame time: 0.25 seconds adds 90 degrees.
 */
#include "game/ui/PleaseWait.h"

#include "engine/time/Time.h"

void PleaseWait::Update() {
    if (Spiner) Spiner->transform.localRotation += DEGREES_PER_SECOND * engine::Time::UnscaledDeltaTime();
}
