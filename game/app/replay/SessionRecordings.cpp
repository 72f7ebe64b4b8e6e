/*
 * Picks the file name for a new session record and thins out the old ones. NextFile creates the
 * folder, lists the records by name, removes the oldest and then looks for a free name. All of it
 * rests on names sorting by time, so no file date is read. A change to the name format must keep
 * that order.
 */
#include "game/app/replay/SessionRecordings.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"

namespace {

constexpr const char* PREFIX = "session-";
constexpr const char* SUFFIX = ".jsonl.gz";

// Only names of this form are ever removed, so other files in the folder are left alone.
bool IsRecord(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.starts_with(PREFIX) && name.ends_with(SUFFIX);
}

// UTC keeps the order of names free of time zone and daylight saving changes. The text takes 15
// characters for a four-digit year.
std::string Stamp(std::int64_t utc) {
    const std::time_t seconds = static_cast<std::time_t>(utc);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

std::vector<std::filesystem::path> RecordsOldestFirst(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> records;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && IsRecord(entry.path())) records.push_back(entry.path());
    }
    // Directory iteration has no set order, so the sort is what puts the oldest first.
    std::sort(records.begin(), records.end());
    return records;
}

}  // namespace

std::optional<std::filesystem::path> SessionRecordings::NextFile(const std::filesystem::path& dataFolder,
                                                                 std::int64_t startedUtc, std::string* error) {
    const std::filesystem::path folder = dataFolder / FOLDER;
    if (!engine::DataFolder::Create(folder, error)) return std::nullopt;
    std::vector<std::filesystem::path> records = RecordsOldestFirst(folder);
    // With 7 records, indexes 0 to 2 go and 4 stay, leaving room for the new one. The sum avoids
    // size() - 4, which would wrap around for fewer than 4 records.
    for (std::size_t i = 0; i + KEEP - 1 < records.size(); ++i) {
        std::error_code removal;
        if (!std::filesystem::remove(records[i], removal)) {
            engine::Log::Warning("old session record " + records[i].string() + " not removed: " + removal.message());
        }
    }
    // Sessions started within the same second are told apart by a count of
    // fixed width, so that the names still sort as the sessions began.
    for (int count = 0;; ++count) {
        char counted[16];
        std::snprintf(counted, sizeof counted, "-%02d", count);
        std::filesystem::path next = folder / (PREFIX + Stamp(startedUtc) + counted + SUFFIX);
        // The name is not reserved: until the file is made, another call for the same second
        // returns it again.
        if (!std::filesystem::exists(next)) return next;
    }
}
