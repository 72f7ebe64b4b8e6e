#pragma once

#include <string>

namespace slotserver {

// What an endpoint answers: status, body and its content type.
struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

}  // namespace slotserver
