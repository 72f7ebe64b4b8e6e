// The client's settings file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzInput.h"
#include "game/app/Settings.h"

// Parses the input as client settings and, when that succeeds, also derives the connectivity check
// address from the parsed server address.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    if (const auto settings = Settings::Parse(fuzzsupport::FuzzInput::Text(data, size), &error)) {
        (void)settings->ConnectivityCheckUrlFor(settings->serverUrl);
    }
    return 0;
}
