/*
 * Decodes fields in order from a byte view, moving one position forward through it. The numeric
 * and bool reads go through ReadLittleEndian, and text is a 32-bit length followed by ReadRaw. The
 * first failure clears _ok, which nothing sets again, so a caller may chain reads and check once.
 */
#include "engine/storage/BinaryReader.h"

#include <bit>

namespace engine {

bool BinaryReader::ReadLittleEndian(int bytes, std::uint64_t& value) {
    if (!_ok || Remaining() < static_cast<std::size_t>(bytes)) return _ok = false;
    value = 0;
    for (int i = 0; i < bytes; ++i) {
        // The cast to unsigned char keeps a byte of 0x80 or more from sign-extending over the
        // higher bits. Bytes 34 12 give 0x34 | 0x12 << 8 = 0x1234.
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(_bytes[_position++])) << (8 * i);
    }
    return true;
}

bool BinaryReader::ReadBool(bool& value) {
    std::uint64_t raw = 0;
    if (!ReadLittleEndian(1, raw)) return false;
    if (raw > 1) return _ok = false;  // only 0 and 1 are ever written
    value = raw == 1;
    return true;
}

bool BinaryReader::ReadInt32(std::int32_t& value) {
    std::uint64_t raw = 0;
    if (!ReadLittleEndian(4, raw)) return false;
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    return true;
}

bool BinaryReader::ReadUInt32(std::uint32_t& value) {
    std::uint64_t raw = 0;
    if (!ReadLittleEndian(4, raw)) return false;
    value = static_cast<std::uint32_t>(raw);
    return true;
}

bool BinaryReader::ReadInt64(std::int64_t& value) {
    std::uint64_t raw = 0;
    if (!ReadLittleEndian(8, raw)) return false;
    value = static_cast<std::int64_t>(raw);
    return true;
}

bool BinaryReader::ReadDouble(double& value) {
    std::uint64_t raw = 0;
    if (!ReadLittleEndian(8, raw)) return false;
    value = std::bit_cast<double>(raw);
    return true;
}

bool BinaryReader::ReadRaw(std::size_t count, std::string_view& bytes) {
    // Comparing with what remains, not adding count to the position, cannot overflow.
    if (!_ok || Remaining() < count) return _ok = false;
    // A view into the input, not a copy: it is valid only while the caller's buffer lives.
    bytes = _bytes.substr(_position, count);
    _position += count;
    return true;
}

bool BinaryReader::ReadText(std::string& text) {
    std::uint32_t length = 0;
    std::string_view bytes;
    // The length is checked against the remaining bytes before text is touched, so a huge false
    // length allocates nothing.
    if (!ReadUInt32(length) || !ReadRaw(length, bytes)) return false;
    text.assign(bytes);
    return true;
}

}  // namespace engine
