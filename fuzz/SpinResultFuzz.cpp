// A spin's answer, and the last spin a machine resumes from.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzInput.h"
#include "game/net/records/RecordReader.h"
#include "game/net/records/SpinResult.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)RecordReader::Read<SpinResult>(fuzzsupport::FuzzInput::Text(data, size));
    return 0;
}
