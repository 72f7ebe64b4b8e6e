#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonObjectView.h"
#include "engine/storage/BinaryReader.h"
#include "engine/storage/BinaryWriter.h"

// One session token: its id and the date and time at which it stops being valid.
struct Token {
    std::string id;
    std::string valid;

    // True while `nowUtc` (seconds since the epoch) is not later than `valid`;
    // a `valid` that does not read as a date and time is never valid.
    bool IsValid(std::int64_t nowUtc) const;
    // The Base64 of {"id","valid"}: what a bearer header carries.
    std::string TokenToString() const;

    void Read(engine::JsonObjectView& json);
    void Serialize(engine::BinaryWriter& out) const;
    void Deserialize(engine::BinaryReader& in);
};
