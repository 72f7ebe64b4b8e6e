/*
 * Counts unscaled time, so slowed game time cannot delay the set-up.
 */
#include "game/scenes/MachinePlaceholder.h"

#include "engine/time/Time.h"

void MachinePlaceholder::Update() { _elapsed += engine::Time::UnscaledDeltaTime(); }
