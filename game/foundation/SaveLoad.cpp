/*
 * Moves an already serialized payload to and from disk. Saving wraps it in a record envelope and
 * writes it atomically; loading reads the file and unwraps it against the expected type and
 * version. Failures are logged here and reach the caller only as false or nullopt.
 */
#include "game/foundation/SaveLoad.h"

#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PrivateFile.h"
#include "engine/storage/RecordFile.h"

using engine::Log;

bool SaveLoad::SaveBytes(std::string_view recordType, std::uint32_t recordVersion, const std::string& payload,
                         const std::filesystem::path& path) {
    std::string error;
    if (!engine::AtomicFile::Write(path, engine::RecordFile::Encode(recordType, recordVersion, payload), &error)) {
        Log::Error("not saved: " + error);
        return false;
    }
    Log::Debug("saved to :" + path.string());
    return true;
}

std::optional<std::string> SaveLoad::LoadBytes(std::string_view recordType, std::uint32_t recordVersion,
                                               const std::filesystem::path& path) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        Log::Error("file not found in " + path.string());
        return std::nullopt;
    }
    std::string error;
    const std::optional<std::string> bytes = engine::PrivateFile::Read(path, &error);
    // A failed read leaves the file in place, since its contents were never judged; only a failed
    // decode removes it.
    if (!bytes) {
        Log::Error("saved record not read: " + error);
        return std::nullopt;
    }
    std::string reason;
    const auto payload = engine::RecordFile::Decode(*bytes, recordType, recordVersion, &reason);
    if (!payload) {
        Discard(path, reason);
        return std::nullopt;
    }
    return std::string(*payload);
}

void SaveLoad::Discard(const std::filesystem::path& path, const std::string& reason) {
    Log::Error("saved record " + path.string() + " " + reason + "; it is removed and read as absent");
    // Taking an error code keeps a failed removal from throwing out of a load.
    std::error_code code;
    std::filesystem::remove(path, code);
}

bool SaveLoad::DeleteFile(const std::filesystem::path& path) {
    std::error_code code;
    if (std::filesystem::remove(path, code)) return true;
    // remove returns false both for an absent file, with the code clear, and for a real failure,
    // with the code set, so the code picks the message.
    Log::Error(code ? "cannot delete " + path.string() + ": " + code.message() : "File to delete is not exist!!!");
    return false;
}
