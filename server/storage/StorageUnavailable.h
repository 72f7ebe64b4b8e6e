#pragma once

#include "server/core/ApiError.h"

namespace slotserver {

// The database cannot be reached: the request is answered 503 and changed
// nothing that was acknowledged; a later request may find the database back.
// The storage logs the reason itself: it may name hosts the client need not know.
class StorageUnavailable : public ApiError {
public:
    StorageUnavailable() : ApiError(503, "the database is unavailable") {}
};

}  // namespace slotserver
