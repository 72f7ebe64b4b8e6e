#pragma once

#include <string>

#include "game/app/replay/SessionHeader.h"

// The data folder a replay starts from: the recorded run's preferences and
// its token pair, blanked, in place of what was there. A folder that holds a
// real token pair is some device's account, which a replay must not take
// away: it is refused and left as it was.
class ReplayDataFolder {
public:
    // False, with the reason, when the folder holds an account or cannot be written.
    static bool Seed(const SessionHeader& header, std::string* error);
};
