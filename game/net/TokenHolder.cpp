/*
 * Turns a token answer into a token pair and moves the pair to and from its binary record. An
 * answer passes Base64, a byte check, the JSON reader and a check of both ids; the first step that
 * fails ends in a log line and none.
 */
#include "game/net/TokenHolder.h"

#include <algorithm>

#include "engine/json/JsonDocument.h"
#include "engine/log/Log.h"
#include "game/net/Base64.h"

std::optional<TokenHolder> TokenHolder::StringToTokenHolder(std::string_view text) {
    const std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes) {
        engine::Log::Error("Token answer is not Base64");
        return std::nullopt;
    }
    // A zero byte fails this test, and where char is signed so does a byte from 0x80 up; such text
    // never reaches the JSON reader.
    const bool ascii = std::all_of(bytes->begin(), bytes->end(), [](char c) { return c > 0; });
    std::string error;
    std::optional<TokenHolder> holder =
        ascii ? engine::JsonDocument::ReadAs<TokenHolder>(*bytes, &error) : std::nullopt;
    // `error` is filled only by the JSON reader, so an answer stopped by the byte check is logged
    // without a reason.
    if (!holder || holder->workToken.id.empty() || holder->refreshToken.id.empty()) {
        engine::Log::Error("Token answer is not a token pair" + (error.empty() ? "" : ": " + error));
        return std::nullopt;
    }
    return holder;
}

void TokenHolder::Read(engine::JsonObjectView& json) {
    json.Get("workToken", workToken);
    json.Get("refreshToken", refreshToken);
}

void TokenHolder::Serialize(engine::BinaryWriter& out) const {
    workToken.Serialize(out);
    refreshToken.Serialize(out);
    out.WriteText(AddressServer);
}

void TokenHolder::Deserialize(engine::BinaryReader& in) {
    workToken.Deserialize(in);
    refreshToken.Deserialize(in);
    in.ReadText(AddressServer);
}
