#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"

namespace engine {

struct HttpResponse {
    // Status of the final answer; 0 when none arrived.
    long status = 0;
    std::string body;
    HttpHeaders headers;
    // The transport's own error text (no connection, time-out, bad address...);
    // empty whenever an answer arrived, whatever its status.
    std::string error;

    bool HasTransportError() const { return !error.empty(); }

    // Value of the first header of that name, the name compared without case.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace engine
