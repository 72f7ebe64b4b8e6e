#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/BinaryReader.h"
#include "engine/storage/BinaryWriter.h"

// A record that SaveLoad can keep: it names its type and layout version and
// writes and reads its own fields (nested records included) in one order.
//
//   struct Token {
//       static constexpr std::string_view RECORD_TYPE = "Token";
//       static constexpr std::uint32_t RECORD_VERSION = 1;
//       std::string id;
//       void Serialize(engine::BinaryWriter& out) const { out.WriteText(id); }
//       void Deserialize(engine::BinaryReader& in) { in.ReadText(id); }
//   };
template <class T>
concept SavedRecord = std::default_initializable<T> &&
    requires(const T& record, T& target, engine::BinaryWriter& writer, engine::BinaryReader& reader) {
    { T::RECORD_TYPE } -> std::convertible_to<std::string_view>;
    { T::RECORD_VERSION } -> std::convertible_to<std::uint32_t>;
    record.Serialize(writer);
    target.Deserialize(reader);
};

// Keeps one record in a private file (0600), written atomically inside a
// checksummed envelope. A file that is damaged, cut short, of another record
// type or of another version reads as absent: it is logged and removed.
class SaveLoad {
public:
    template <SavedRecord T>
    static bool SaveClass(const T& obj, const std::filesystem::path& path) {
        engine::BinaryWriter writer;
        obj.Serialize(writer);
        return SaveBytes(T::RECORD_TYPE, T::RECORD_VERSION, writer.Bytes(), path);
    }

    // True with `data` set when the file held such a record; otherwise false
    // with `data` left as it was.
    template <SavedRecord T>
    static bool LoadClass(T& data, const std::filesystem::path& path) {
        const std::optional<std::string> payload = LoadBytes(T::RECORD_TYPE, T::RECORD_VERSION, path);
        if (!payload) return false;
        engine::BinaryReader reader(*payload);
        T record{};
        record.Deserialize(reader);
        if (!reader.Ok() || !reader.AtEnd()) {
            Discard(path, "does not hold the fields of a " + std::string(T::RECORD_TYPE));
            return false;
        }
        data = std::move(record);
        return true;
    }

    // True when the file existed and was deleted.
    static bool DeleteFile(const std::filesystem::path& path);

private:
    static bool SaveBytes(std::string_view recordType, std::uint32_t recordVersion, const std::string& payload,
                          const std::filesystem::path& path);
    static std::optional<std::string> LoadBytes(std::string_view recordType, std::uint32_t recordVersion,
                                                const std::filesystem::path& path);
    static void Discard(const std::filesystem::path& path, const std::string& reason);
};
