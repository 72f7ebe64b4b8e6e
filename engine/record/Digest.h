#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A cheap 64-bit digest (FNV-1a) of what is fed to it, in order. Not for
// secrets: it tells states apart, it does not hide them.
class Digest {
public:
    Digest& Add(std::string_view bytes) {
        for (const char c : bytes) Mix(static_cast<unsigned char>(c));
        // The length ends each text, so "ab","c" and "a","bc" differ.
        return Add(static_cast<std::uint64_t>(bytes.size()));
    }
    Digest& Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) Mix(static_cast<unsigned char>(value >> (8 * i)));
        return *this;
    }
    Digest& Add(std::int64_t value) { return Add(static_cast<std::uint64_t>(value)); }
    Digest& Add(int value) { return Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    Digest& Add(bool value) { return Add(static_cast<std::uint64_t>(value ? 1 : 0)); }
    std::uint64_t Value() const { return _value; }

private:
    static constexpr std::uint64_t OFFSET = 14695981039346656037ull;
    static constexpr std::uint64_t PRIME = 1099511628211ull;

    void Mix(unsigned char byte) { _value = (_value ^ byte) * PRIME; }

    std::uint64_t _value = OFFSET;
};

}  // namespace engine
