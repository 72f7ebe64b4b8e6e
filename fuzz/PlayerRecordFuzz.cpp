// The player record, as the answers of login, purchases, rewards and spins
// carry it.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzInput.h"
#include "game/net/records/BaseResponsePlayer.h"
#include "game/net/records/RecordReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)RecordReader::Read<BaseResponsePlayer>(fuzzsupport::FuzzInput::Text(data, size));
    return 0;
}
