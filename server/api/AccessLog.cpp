#include "server/api/AccessLog.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "server/core/UtcTime.h"

namespace slotserver {

AccessLog::AccessLog(const std::filesystem::path& file) {
    if (file.empty()) return;
    _out = std::fopen(file.c_str(), "a");
    if (!_out) throw std::runtime_error("cannot open the log file " + file.string());
    _ownsFile = true;
}

AccessLog::~AccessLog() {
    if (_ownsFile) std::fclose(_out);
}

void AccessLog::Request(uint64_t requestId, std::string_view method, std::string_view path, int status,
                        double milliseconds) {
    char duration[32];
    std::snprintf(duration, sizeof duration, "%.3fms", milliseconds);
    WriteLine("req=" + std::to_string(requestId) + " " + std::string(method) + " " + std::string(path) + " " +
              std::to_string(status) + " " + duration);
}

void AccessLog::Note(std::string_view message) { WriteLine(message); }

void AccessLog::WriteLine(std::string_view line) {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string text = FormatUtc(now) + " " + std::string(line) + "\n";
    std::lock_guard lock(_mutex);
    std::fputs(text.c_str(), _out);
    std::fflush(_out);
}

}  // namespace slotserver
