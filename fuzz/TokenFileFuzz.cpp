// The token file, read from disk as the session reads it.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzInput.h"
#include "game/net/TokenFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzsupport::FuzzInput::AsFile(fuzzsupport::FuzzInput::Text(data, size), "tokenHolder.dat");
    if (const auto holder = TokenFile(file).Load()) (void)holder->workToken.TokenToString();
    return 0;
}
