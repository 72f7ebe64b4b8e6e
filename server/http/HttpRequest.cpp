/*
 * Scans the headers for an exact name; the fallback is static so the returned reference stays
 * valid.
 */
#include "server/http/HttpRequest.h"

namespace slotserver {

const std::string& HttpRequest::Header(std::string_view lowerCaseName) const {
    static const std::string NONE;
    for (const auto& [name, value] : headers) {
        if (name == lowerCaseName) return value;
    }
    return NONE;
}

}  // namespace slotserver
