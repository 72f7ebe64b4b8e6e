// Server answers as every record reader of the client takes them.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzInput.h"
#include "game/net/TokenHolder.h"
#include "game/net/records/BaseResponsePlayer.h"
#include "game/net/records/RecordReader.h"
#include "game/net/records/ShopItemData.h"
#include "game/net/records/SlotDto.h"
#include "game/net/records/SlotsData.h"
#include "game/net/records/SpinResult.h"

// Runs one input through five record reads and the token decoder in turn. Results are dropped,
// except that a slot list that parses is also asked for its active slots. The text is a view of
// the fuzzer's buffer, so the calls share the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzsupport::FuzzInput::Text(data, size);
    (void)RecordReader::Read<BaseResponsePlayer>(text);
    (void)RecordReader::Read<SpinResult>(text);
    (void)RecordReader::Read<SlotDto>(text);
    (void)RecordReader::ReadList<ShopItemData>(text);
    if (const auto slots = SlotsData::FromSlotList(text)) (void)slots->GetActiveSlots();
    (void)TokenHolder::StringToTokenHolder(text);
    return 0;
}
