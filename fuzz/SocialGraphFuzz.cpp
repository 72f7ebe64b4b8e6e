// The social graph's answers as the social login reads them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzInput.h"
#include "game/services/social/GraphAnswers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzsupport::FuzzInput::Text(data, size);
    std::string error;
    (void)GraphAnswers::ReadNameAndEmail(text, error);
    (void)GraphAnswers::ReadFriends(text, error);
    return 0;
}
