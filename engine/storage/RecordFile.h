#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The envelope of a saved record:
//   "SLRC" | layout version (u32) | record type (text) | record version (u32)
//   | payload length (u32) | payload | CRC-32 of everything before it (u32)
// all little-endian, text as in BinaryWriter. The type and version let a
// reader refuse another record, or an older layout of its own, instead of
// misreading it; the checksum catches damage and truncation.
class RecordFile {
public:
    static std::string Encode(std::string_view recordType, std::uint32_t recordVersion, std::string_view payload);

    // The payload, or none with the reason when `bytes` are not an intact
    // record of that type and version. The payload points into `bytes`.
    static std::optional<std::string_view> Decode(std::string_view bytes, std::string_view recordType,
                                                  std::uint32_t recordVersion, std::string* reason = nullptr);
};

}  // namespace engine
