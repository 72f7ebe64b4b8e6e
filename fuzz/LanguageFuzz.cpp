// A language document, read from disk as the localisation reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzInput.h"
#include "game/foundation/LocalizationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzsupport::FuzzInput::AsFile(fuzzsupport::FuzzInput::Text(data, size), "language.xml");
    std::string error;
    (void)LocalizationManager::ReadLanguage(file, &error);
    return 0;
}
