#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/net/Token.h"

// The token pair in force and the base address it was issued for. Kept in
// the token file with SaveLoad.
struct TokenHolder {
    static constexpr std::string_view RECORD_TYPE = "TokenHolder";
    static constexpr std::uint32_t RECORD_VERSION = 1;

    Token workToken;  // sent with every ordinary request
    Token refreshToken;  // sent only to renew the pair
    std::string AddressServer;

    // A token answer: Base64 of {"workToken":{...},"refreshToken":{...}}.
    // None when the text is not that; AddressServer is left empty.
    static std::optional<TokenHolder> StringToTokenHolder(std::string_view text);

    void Read(engine::JsonObjectView& json);
    void Serialize(engine::BinaryWriter& out) const;
    void Deserialize(engine::BinaryReader& in);
};
