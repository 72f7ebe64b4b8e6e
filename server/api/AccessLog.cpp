/*
 * Writes log lines to stderr or to a file. Request and Note both end in WriteLine, which puts the
 * UTC time in front and writes under the mutex, so lines from several threads do not mix.
 */
#include "server/api/AccessLog.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "server/core/UtcTime.h"

namespace slotserver {

namespace {

// A path as the log may show it: one line, of bounded length. Paths arrive
// percent-decoded, so a client could otherwise write lines of its own.
std::string Printable(std::string_view path) {
    constexpr std::size_t MAX_LENGTH = 200;
    std::string shown(path.substr(0, MAX_LENGTH));
    for (char& c : shown) {
        // Without the cast, a byte such as 0xC3 in a UTF-8 path would be negative where char is
        // signed, and so be replaced as if it were a control character.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return shown;
}

}  // namespace

AccessLog::AccessLog(const std::filesystem::path& file) {
    // `_out` stays stderr and `_ownsFile` false, so the destructor does not close it.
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
    WriteLine("req=" + std::to_string(requestId) + " " + std::string(method) + " " + Printable(path) + " " +
              std::to_string(status) + " " + duration);
}

void AccessLog::Note(std::string_view message) { WriteLine(message); }

void AccessLog::WriteLine(std::string_view line) {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string text = FormatUtc(now) + " " + std::string(line) + "\n";
    std::lock_guard lock(_mutex);
    std::fputs(text.c_str(), _out);
    // Flushed per line, so a line already written survives a crash of the process.
    std::fflush(_out);
}

}  // namespace slotserver
