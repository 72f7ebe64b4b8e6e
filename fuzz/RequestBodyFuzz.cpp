// A request body as the server reads it: refusals are ApiErrors, anything
// else escaping is a finding.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzInput.h"
#include "server/api/RequestBody.h"
#include "server/core/ApiError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto body = slotserver::RequestBody::Parse(fuzzsupport::FuzzInput::Text(data, size));
        (void)slotserver::RequestBody::ParseInt(body.Required("slotId"), "slotId");
    } catch (const slotserver::ApiError&) {}
    return 0;
}
