#include "game/slots/core/WinTier.h"

WinTier::Tier WinTier::Of(std::int64_t win, int appliedBet) {
    if (appliedBet <= 0) return Tier::Big;
    const std::int64_t bets = win / appliedBet;
    if (bets >= 60) return Tier::Epic;
    if (bets >= 30) return Tier::Mega;
    if (bets >= 15) return Tier::Huge;
    return Tier::Big;
}

std::string WinTier::Title(Tier tier) {
    switch (tier) {
        case Tier::Huge:
            return "HUGE WIN!";
        case Tier::Mega:
            return "MEGA WIN!";
        case Tier::Epic:
            return "EPIC WIN!";
        case Tier::Big:
            break;
    }
    return "BIG WIN!";
}

float WinTier::CoinRate(Tier tier) {
    switch (tier) {
        case Tier::Huge:
            return 90;
        case Tier::Mega:
            return 120;
        case Tier::Epic:
            return 160;
        case Tier::Big:
            break;
    }
    return 60;
}
