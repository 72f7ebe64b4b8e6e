#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Reads what BinaryWriter wrote. Reading past the end, or text longer than
// what is left, fails: the out-parameter is left alone, the call returns
// false and so does every later one (Ok() tells afterwards).
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : _bytes(bytes) {}

    bool ReadBool(bool& value);
    bool ReadInt32(std::int32_t& value);
    bool ReadUInt32(std::uint32_t& value);
    bool ReadInt64(std::int64_t& value);
    bool ReadDouble(double& value);
    bool ReadText(std::string& text);
    bool ReadRaw(std::size_t count, std::string_view& bytes);

    bool Ok() const { return _ok; }
    bool AtEnd() const { return _position == _bytes.size(); }
    std::size_t Remaining() const { return _bytes.size() - _position; }

private:
    bool ReadLittleEndian(int bytes, std::uint64_t& value);

    std::string_view _bytes;
    std::size_t _position = 0;
    bool _ok = true;
};

}  // namespace engine
