#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace slotserver {

// A request as the endpoints see it: the path percent-decoded and without its
// query, header names in lower case.
struct HttpRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string remoteAddress;  // the peer's IP address as text

    // The first value of the header named `lowerCaseName`; empty when absent.
    const std::string& Header(std::string_view lowerCaseName) const;
};

}  // namespace slotserver
