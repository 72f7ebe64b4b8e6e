#pragma once

#include <cstdint>
#include <string>

namespace slotserver {

// What an Idempotency-Key binds: the account, the key the client chose for
// one press and a hash of the request it first came with. Without a key a
// request is served as it comes.
struct RequestKey {
    int64_t accountId = 0;
    std::string key;
    std::string requestHash;

    bool IsSet() const { return !key.empty(); }
};

}  // namespace slotserver
