#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The two log files kept in the data folder: every server exchange, and every
// unhandled exception. Both are private files (0600). The request log is
// emptied before an append whenever it has grown past MAX_REQUEST_LOG_BYTES;
// the error log is never shortened.
class Logger {
public:
    static constexpr std::uintmax_t MAX_REQUEST_LOG_BYTES = 500000;

    static std::filesystem::path PATH_REQUEST_LOG();
    static std::filesystem::path PATH_ERROR_LOG();

    // An empty value leaves its label alone on its line.
    static void WriteRequestData(std::string_view url, std::string_view postData, std::string_view responseData,
                                 std::string_view error);
    static void WriteErrorData(std::string_view error);
    // A line added to every error entry (the session record and its frame,
    // while one is written); none: nothing is added.
    using ErrorContext = std::function<std::string()>;
    static void SetErrorContext(ErrorContext context) { _errorContext = std::move(context); }

private:
    static void ChekFileSize(const std::filesystem::path& path);
    static void Append(const std::filesystem::path& path, std::string_view lines);

    static inline ErrorContext _errorContext;
};
