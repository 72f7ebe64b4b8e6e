#pragma once

#include <cstdint>
#include <string>

// How large a big win is against the bet it was played at, for the size of
// its celebration: more than 5 bets is big, from 15 huge, from 30 mega,
// from 60 epic.
class WinTier {
public:
    enum class Tier { Big, Huge, Mega, Epic };

    static Tier Of(std::int64_t win, int appliedBet);
    // The celebration's title: "BIG WIN!", "HUGE WIN!", "MEGA WIN!", "EPIC WIN!".
    static std::string Title(Tier tier);
    // Coins a second of its fountain: more for a larger win.
    static float CoinRate(Tier tier);
};
