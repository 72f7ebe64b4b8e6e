#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Fixed-width little-endian fields, whatever the machine; text is its length
// (32 bits) followed by its bytes. BinaryReader reads the same layout back.
class BinaryWriter {
public:
    void WriteBool(bool value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt64(std::int64_t value);
    void WriteDouble(double value);
    void WriteText(std::string_view text);
    void WriteRaw(std::string_view bytes);

    const std::string& Bytes() const { return _bytes; }

private:
    void WriteLittleEndian(std::uint64_t value, int bytes);

    std::string _bytes;
};

}  // namespace engine
