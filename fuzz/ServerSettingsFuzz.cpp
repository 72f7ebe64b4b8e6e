// The server's settings file: refusals are SettingsErrors.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzInput.h"
#include "server/core/ServerSettings.h"

// Copies the input into a string for the server settings parser and swallows SettingsError, so an
// unrelated exception ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)slotserver::ServerSettings::Parse(std::string(fuzzsupport::FuzzInput::Text(data, size)));
    } catch (const slotserver::SettingsError&) {}
    return 0;
}
