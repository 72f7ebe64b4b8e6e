// One machine's description: bets, lines, reels.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzInput.h"
#include "game/net/records/RecordReader.h"
#include "game/net/records/SlotDto.h"

// Reads the input as one SlotDto record and drops the result, so a refusal counts as a normal
// outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)RecordReader::Read<SlotDto>(fuzzsupport::FuzzInput::Text(data, size));
    return 0;
}
