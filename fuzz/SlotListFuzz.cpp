// The list of machines, and the lobby's pick of the active ones.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzInput.h"
#include "game/net/records/SlotsData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto slots = SlotsData::FromSlotList(fuzzsupport::FuzzInput::Text(data, size))) {
        (void)slots->GetActiveSlots();
    }
    return 0;
}
