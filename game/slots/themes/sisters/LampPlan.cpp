/*
 * Caps the count before testing the minimum: 7 for 5 lamps lights 5 and flies, while 1 or a
 * negative count lights none.
 */
#include "game/slots/themes/sisters/LampPlan.h"

#include <string>

#include "engine/log/Log.h"

LampPlan::LampPlan(int count, int lamps) {
    if (count > lamps) {
        engine::Log::Error("SistersLampAnimation: sisterLights " + std::to_string(count) + " for " +
                           std::to_string(lamps) + " lamps; all of them light");
        count = lamps;
    }
    if (count < FEWEST) return;
    _lit = count;
    _flies = lamps > 0 && count == lamps;
}
