#pragma once

#include <cstdint>

namespace slotserver {

// Coin and gem balances stay within 0..MAX_BALANCE. The bound leaves room
// below INT64_MAX for any single credit, so a sum taken on the way to the
// check (in SQL too) never overflows; a change past it is refused whole.
class BalanceRule {
public:
    static constexpr int64_t MAX_BALANCE = 1'000'000'000'000'000'000;

    // `balance + amount`; ApiError 400 when that passes MAX_BALANCE.
    static int64_t Credit(int64_t balance, int64_t amount);
    // ApiError 400 when `balance` lies beyond MAX_BALANCE.
    static void RequireWithinMaximum(int64_t balance);
};

}  // namespace slotserver
