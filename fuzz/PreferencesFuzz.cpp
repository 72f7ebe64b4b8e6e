// The preferences file, read from disk as the game reads it.
#include <cstddef>
#include <cstdint>

#include "engine/storage/Preferences.h"
#include "fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzsupport::FuzzInput::AsFile(fuzzsupport::FuzzInput::Text(data, size), "preferences.json");
    engine::Preferences preferences(file);
    (void)preferences.GetInt("_acceptedTerms", 0);
    return 0;
}
