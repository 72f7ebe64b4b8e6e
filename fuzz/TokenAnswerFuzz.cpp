// The token pair the server hands out, Base64 of a JSON object.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzInput.h"
#include "game/net/TokenHolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)TokenHolder::StringToTokenHolder(fuzzsupport::FuzzInput::Text(data, size));
    return 0;
}
