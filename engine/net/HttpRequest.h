#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

// Header lines in the order they are sent or were received.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    // Sent as it stands for a POST; any bytes, a zero byte included.
    std::string body;
    // Limit for the whole exchange; zero waits as long as the transport does.
    std::chrono::milliseconds timeout{0};
};

}  // namespace engine
