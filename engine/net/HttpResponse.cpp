/*
 * Finds a response header by scanning in stored order; with duplicates the first wins, returned as
 * a copy.
 */
#include "engine/net/HttpResponse.h"

#include "engine/text/AsciiCase.h"

namespace engine {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [headerName, value] : headers) {
        if (EqualsIgnoringCase(headerName, name)) return value;
    }
    return std::nullopt;
}

}  // namespace engine
