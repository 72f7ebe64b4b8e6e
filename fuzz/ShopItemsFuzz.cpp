// The shop's assortment, an array of items.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzInput.h"
#include "game/net/records/RecordReader.h"
#include "game/net/records/ShopItemData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)RecordReader::ReadList<ShopItemData>(fuzzsupport::FuzzInput::Text(data, size));
    return 0;
}
