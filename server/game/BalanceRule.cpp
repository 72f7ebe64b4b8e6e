/*
 * Adds credits to balances and refuses a result above the maximum.
 */
#include "server/game/BalanceRule.h"

#include "server/core/ApiError.h"

namespace slotserver {

int64_t BalanceRule::Credit(int64_t balance, int64_t amount) {
    int64_t sum = 0;
    // An overflowing sum becomes a value past MAX_BALANCE, so the check below refuses it.
    if (__builtin_add_overflow(balance, amount, &sum)) sum = INT64_MAX;
    RequireWithinMaximum(sum);
    return sum;
}

void BalanceRule::RequireWithinMaximum(int64_t balance) {
    if (balance > MAX_BALANCE) throw ApiError(400, "the balance would pass its maximum");
}

}  // namespace slotserver
