#pragma once

#include <optional>

#include "game/net/TokenHolder.h"

// Where the session keeps its token pair between runs.
class ITokenStore {
public:
    virtual ~ITokenStore() = default;
    // None when nothing usable is kept (missing, damaged, another record).
    virtual std::optional<TokenHolder> Load() = 0;
    virtual void Save(const TokenHolder& holder) = 0;
    virtual void Delete() = 0;
};
