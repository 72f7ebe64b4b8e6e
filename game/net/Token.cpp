/*
 * Checks, encodes and stores a token whose expiry is kept as text and parsed again at each
 * validity check. The binary form writes the two texts without names, so Serialize and Deserialize
 * must keep the same order.
 */
#include "game/net/Token.h"

#include <optional>

#include "engine/json/JsonWriter.h"
#include "game/net/Base64.h"
#include "game/net/UtcTime.h"

bool Token::IsValid(std::int64_t nowUtc) const {
    const std::optional<std::int64_t> until = UtcTime::Parse(valid);
    return until && nowUtc <= *until;
}

std::string Token::TokenToString() const {
    return Base64::Encode(engine::JsonWriter::TextObject({{"id", id}, {"valid", valid}}));
}

void Token::Read(engine::JsonObjectView& json) {
    json.Get("id", id);
    json.Get("valid", valid);
}

void Token::Serialize(engine::BinaryWriter& out) const {
    out.WriteText(id);
    out.WriteText(valid);
}

void Token::Deserialize(engine::BinaryReader& in) {
    in.ReadText(id);
    in.ReadText(valid);
}
