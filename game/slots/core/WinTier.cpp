/*
 * Grades a win by how many whole bets it is worth and looks up the title and coin rate for that
 * grade.
 */
#include "game/slots/core/WinTier.h"

#include <cstddef>

namespace {
struct Look {
    const char* title;
    float coinRate;
};

// By tier: big, huge, mega, epic.
constexpr Look LOOKS[] = {{"BIG WIN!", 60}, {"HUGE WIN!", 90}, {"MEGA WIN!", 120}, {"EPIC WIN!", 160}};

// The tier's number is the index, so LOOKS must keep the order of the enum and have a row for
// every tier.
const Look& LookOf(WinTier::Tier tier) { return LOOKS[static_cast<std::size_t>(tier)]; }
}  // namespace

WinTier::Tier WinTier::Of(std::int64_t win, int appliedBet) {
    // Guards the division below against a bet of zero.
    if (appliedBet <= 0) return Tier::Big;
    // Whole bets only: at a bet of 20, a win of 299 gives 14 and stays big, while 300 gives 15 and
    // is huge.
    const std::int64_t bets = win / appliedBet;
    if (bets >= 60) return Tier::Epic;
    if (bets >= 30) return Tier::Mega;
    if (bets >= 15) return Tier::Huge;
    return Tier::Big;
}

std::string WinTier::Title(Tier tier) { return LookOf(tier).title; }

float WinTier::CoinRate(Tier tier) { return LookOf(tier).coinRate; }
