#pragma once

#include <array>
#include <cstdint>
#include <mutex>

namespace slotserver {

// One mutex per account, striped over a fixed table: two spins of an account
// run one after the other, spins of different accounts side by side (unless
// their ids share a stripe, which only costs a wait).
class AccountLocks {
public:
    std::mutex& For(int64_t accountId) { return _stripes[static_cast<uint64_t>(accountId) % _stripes.size()]; }

private:
    std::array<std::mutex, 256> _stripes;
};

}  // namespace slotserver
