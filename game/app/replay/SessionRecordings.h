#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The folder of session records that "recordSessions" fills: one file a
// session, named after its start so that names sort as sessions began, and
// only the newest KEEP kept.
class SessionRecordings {
public:
    static constexpr std::size_t KEEP = 5;
    static constexpr const char* FOLDER = "recordings";

    // The file for a session starting now (UTC seconds since the epoch), made
    // room for by removing the oldest records beyond KEEP - 1. None, with the
    // reason, when the folder cannot be made.
    static std::optional<std::filesystem::path> NextFile(const std::filesystem::path& dataFolder,
                                                         std::int64_t startedUtc, std::string* error);
};
