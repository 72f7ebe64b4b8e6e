/*
 * Wraps a payload in a typed, versioned, checksummed envelope and opens it again. Decode checks
 * the magic, then the checksum, and only then the fields in the order Encode wrote them, so a
 * change to one must be matched in the other. Each refusal goes through Refuse with its own
 * reason.
 */
#include "engine/storage/RecordFile.h"

#include "engine/storage/BinaryReader.h"
#include "engine/storage/BinaryWriter.h"
#include "engine/storage/Crc32.h"

namespace engine {

namespace {

constexpr std::string_view MAGIC = "SLRC";
constexpr std::uint32_t LAYOUT_VERSION = 1;
constexpr std::size_t CHECKSUM_BYTES = 4;

std::optional<std::string_view> Refuse(std::string* reason, std::string text) {
    if (reason) *reason = std::move(text);
    return std::nullopt;
}

}  // namespace

std::string RecordFile::Encode(std::string_view recordType, std::uint32_t recordVersion, std::string_view payload) {
    BinaryWriter writer;
    writer.WriteRaw(MAGIC);
    writer.WriteUInt32(LAYOUT_VERSION);
    writer.WriteText(recordType);
    writer.WriteUInt32(recordVersion);
    writer.WriteText(payload);
    // The checksum is computed before its own bytes are appended, so it covers all the earlier
    // ones. Type "ab" with an empty payload makes 4 + 4 + 6 + 4 + 4 + 4 = 26 bytes.
    writer.WriteUInt32(Crc32(writer.Bytes()));
    return writer.Bytes();
}

std::optional<std::string_view> RecordFile::Decode(std::string_view bytes, std::string_view recordType,
                                                   std::uint32_t recordVersion, std::string* reason) {
    // The minimum of 8 bytes also keeps the subtraction below from wrapping.
    if (bytes.size() < MAGIC.size() + CHECKSUM_BYTES || !bytes.starts_with(MAGIC)) {
        return Refuse(reason, "not a saved record");
    }
    const std::string_view body = bytes.substr(0, bytes.size() - CHECKSUM_BYTES);
    BinaryReader trailer(bytes.substr(body.size()));
    std::uint32_t checksum = 0;
    // The result needs no check, as the trailer is exactly four bytes long.
    trailer.ReadUInt32(checksum);
    if (checksum != Crc32(body)) return Refuse(reason, "damaged or cut short (checksum mismatch)");

    BinaryReader reader(body.substr(MAGIC.size()));
    std::uint32_t layout = 0;
    std::string type;
    std::uint32_t version = 0;
    std::string_view payload;
    std::uint32_t length = 0;
    if (!reader.ReadUInt32(layout) || layout != LAYOUT_VERSION) return Refuse(reason, "unknown record layout");
    if (!reader.ReadText(type) || type != recordType) {
        return Refuse(reason, "holds a " + type + " record, not " + std::string(recordType));
    }
    if (!reader.ReadUInt32(version) || version != recordVersion) {
        return Refuse(reason,
                      "holds version " + std::to_string(version) + " of the record, not " +
                          std::to_string(recordVersion));
    }
    // Written by WriteText but read in two steps, which gives a view where ReadText would copy.
    // AtEnd refuses extra bytes after the payload.
    if (!reader.ReadUInt32(length) || !reader.ReadRaw(length, payload) || !reader.AtEnd()) {
        return Refuse(reason, "the record's length does not match the file");
    }
    return payload;
}

}  // namespace engine
