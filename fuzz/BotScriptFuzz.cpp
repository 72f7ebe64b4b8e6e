// A bot script.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzInput.h"
#include "game/app/BotScript.h"

// Feeds the input as text to the bot script parser and drops both commands and error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BotScript::Error error;
    (void)BotScript::Parse(fuzzsupport::FuzzInput::Text(data, size), &error);
    return 0;
}
