#include "game/foundation/Logger.h"

#include <string>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrivateFile.h"
#include "game/foundation/CurrentTime.h"

namespace {

constexpr const char* REQUEST_LOG_NAME = "RequestLog.log";
constexpr const char* ERROR_LOG_NAME = "ErrorLog.log";

// The blank line and "UTC <date> <time>" line that open every entry.
std::string EntryHeading() { return "\nUTC " + CurrentTime::UtcNowText() + "\n"; }

}  // namespace

std::filesystem::path Logger::PATH_REQUEST_LOG() { return engine::DataFolder::File(REQUEST_LOG_NAME); }

std::filesystem::path Logger::PATH_ERROR_LOG() { return engine::DataFolder::File(ERROR_LOG_NAME); }

void Logger::WriteRequestData(std::string_view url, std::string_view postData, std::string_view responseData,
                              std::string_view error) {
    ChekFileSize(PATH_REQUEST_LOG());
    std::string entry = EntryHeading();
    entry.append(url).append("\n");
    entry.append("Post data: ").append(postData).append("\n");
    entry.append("Response data: ").append(responseData).append("\n");
    entry.append("Error: ").append(error).append("\n");
    Append(PATH_REQUEST_LOG(), entry);
}

void Logger::WriteErrorData(std::string_view error) {
    // The request log is the one that grows without bound, whichever is written.
    ChekFileSize(PATH_REQUEST_LOG());
    const std::string context = _errorContext ? _errorContext() + "\n" : std::string();
    Append(PATH_ERROR_LOG(), EntryHeading() + context + std::string(error) + "\n");
}

void Logger::ChekFileSize(const std::filesystem::path& path) {
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code || size <= MAX_REQUEST_LOG_BYTES) return;
    std::string failure;
    if (!engine::PrivateFile::Empty(path, &failure)) engine::Log::Warning("log not emptied: " + failure);
}

void Logger::Append(const std::filesystem::path& path, std::string_view lines) {
    std::string failure;
    // A warning, not an error: errors may themselves be routed into these logs.
    if (!engine::PrivateFile::Append(path, lines, &failure)) engine::Log::Warning("log not written: " + failure);
}
