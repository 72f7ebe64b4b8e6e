#pragma once

#include <string>

namespace slotserver {

// A player record with the status it goes out with: 200, or 428 when it is
// the record of another account that the client may choose to merge with.
struct SocialAnswer {
    int status = 200;
    std::string body;
};

}  // namespace slotserver
