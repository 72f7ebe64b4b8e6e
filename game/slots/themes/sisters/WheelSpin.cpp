/*
 * Works out the arrow's turn as a pure function of elapsed time, with the slow phase's length
 * fixed by the constructor.
 */
#include "game/slots/themes/sisters/WheelSpin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

WheelSpin::WheelSpin(int sector, int sectors) {
    if (sector < 0 || sector >= sectors) {
        engine::Log::Error("WinterFreespin: sisterBonusFs " + std::to_string(sector) + " is outside the wheel of " +
                           std::to_string(sectors) + " sectors; the arrow stops after its fast turn");
        return;
    }
    const float step = 360.0f / static_cast<float>(sectors);
    // Sector 3 of 12 lies 3 * 30 = 90 degrees on, which takes 0.54 s at 166.7 degrees a second.
    _slowSeconds = static_cast<float>(sector) * step / SLOW_SPEED;
}

float WheelSpin::SectorAngle(int sector, int sectors) {
    // The fast phase turns 2.15 * 500 = 1075 degrees, which leaves 355. Sector 3 of 12 is then at
    // 445 - 360 = 85.
    const float firstStop = std::fmod(SPEED * FIRST_SECONDS, 360.0f);
    return std::fmod(firstStop + 360.0f * static_cast<float>(sector) / static_cast<float>(std::max(1, sectors)),
                     360.0f);
}

float WheelSpin::TurnAt(float seconds) const {
    const float fast = std::clamp(seconds, 0.0f, FIRST_SECONDS);
    const float slow = std::clamp(seconds - FIRST_SECONDS, 0.0f, _slowSeconds);
    return fast * SPEED + slow * SLOW_SPEED;
}
