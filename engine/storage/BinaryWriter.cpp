/*
 * Appends each field to one growing byte string, with numbers and bools going through
 * WriteLittleEndian. Fields carry no tags, so they must be read back in the same order.
 */
#include "engine/storage/BinaryWriter.h"

#include <bit>

namespace engine {

void BinaryWriter::WriteLittleEndian(std::uint64_t value, int bytes) {
    // Lowest byte first: 0x1234 in 4 bytes becomes 34 12 00 00.
    for (int i = 0; i < bytes; ++i) _bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

void BinaryWriter::WriteBool(bool value) { WriteLittleEndian(value ? 1u : 0u, 1); }
void BinaryWriter::WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }
void BinaryWriter::WriteUInt32(std::uint32_t value) { WriteLittleEndian(value, 4); }
void BinaryWriter::WriteInt64(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value), 8); }
void BinaryWriter::WriteDouble(double value) { WriteLittleEndian(std::bit_cast<std::uint64_t>(value), 8); }

void BinaryWriter::WriteText(std::string_view text) {
    WriteUInt32(static_cast<std::uint32_t>(text.size()));
    _bytes.append(text);
}

// No length is stored, so the reader must already know the count.
void BinaryWriter::WriteRaw(std::string_view bytes) { _bytes.append(bytes); }

}  // namespace engine
