/*
 * Formats the system clock as UTC and hands the text to the time callback in an endless routine;
 * the callback is tested on every pass, so it may be set late.
 */
#include "game/foundation/CurrentTime.h"

#include <chrono>
#include <ctime>

#include "engine/routines/Waits.h"

std::string CurrentTime::UtcNowText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

void CurrentTime::Start() { StartRoutine(Refresh()); }

engine::Routine CurrentTime::Refresh() {
    while (true) {
        if (time) time(UtcNowText());
        co_await engine::WaitForSecondsRealtime(REFRESH_SECONDS);
    }
}
