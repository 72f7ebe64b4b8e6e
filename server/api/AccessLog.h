#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace slotserver {

// One line per request: time, request id, method, path, status and duration.
// Paths are the fixed endpoint paths; headers, bodies and query strings
// (where tokens, credentials and receipts travel) are never written.
class AccessLog {
public:
    // Appends to `file`; an empty path writes to stderr.
    explicit AccessLog(const std::filesystem::path& file);
    ~AccessLog();
    AccessLog(const AccessLog&) = delete;
    AccessLog& operator=(const AccessLog&) = delete;

    void Request(uint64_t requestId, std::string_view method, std::string_view path, int status, double milliseconds);
    // A server-side fault or notice; `message` must hold no secret.
    void Note(std::string_view message);

private:
    void WriteLine(std::string_view line);

    std::FILE* _out = stderr;
    bool _ownsFile = false;
    std::mutex _mutex;
};

}  // namespace slotserver
