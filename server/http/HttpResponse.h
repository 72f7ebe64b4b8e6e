#pragma once

#include <string>
#include <utility>
#include <vector>

namespace slotserver {

// An answer: status, body, its content type and any further headers.
struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers = {};
};

}  // namespace slotserver
