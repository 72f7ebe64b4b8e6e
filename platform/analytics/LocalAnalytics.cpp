/*
 * Records analytics events as JSON lines. Each event method starts from Event, which stamps the
 * time and kind, adds its own fields, and passes the serialised text to WriteLine. Failures end in
 * ReportFailure, which logs the first and keeps quiet afterwards. Events are written whether or
 * not StartUp has been called; that call only adds its own line.
 */
#include "platform/analytics/LocalAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace platform {

namespace {

using Line = nlohmann::ordered_json;

// Integral values (bets, levels) are written as JSON integers up to here.
constexpr double MAX_EXACT_INTEGER = 9007199254740992.0;  // 2^53

// Both parts come from one clock reading, so the milliseconds belong to the second printed:
// 1700000000123 ms since the epoch ends in ".123Z". The text takes 19 + 5 characters, well within
// the buffer.
std::string UtcTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

Line Event(std::string_view kind) {
    Line line;
    line["t"] = UtcTimestamp();
    line["kind"] = kind;
    return line;
}

// 3.0 is written as 3 and 2.5 stays 2.5. The bound also keeps the cast within int64 range;
// infinity fails it and NaN fails the comparison, and the JSON library writes both as null.
void SetNumber(Line& line, const char* name, double value) {
    if (std::trunc(value) == value && std::fabs(value) <= MAX_EXACT_INTEGER) {
        line[name] = static_cast<std::int64_t>(value);
    } else {
        line[name] = value;
    }
}

// Text that is not UTF-8 is written with replacement characters rather than
// failing the event.
std::string Serialise(const Line& line) {
    // An indent of -1 gives compact output, and line breaks inside strings are escaped, so the
    // added '\n' is the only one and an event stays on one line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

int OpenForAppend(const std::filesystem::path& path) {
    // O_APPEND puts each write at the current end of the file, keeping earlier runs. The mode,
    // read and write for the owner alone, applies only when the file is created.
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

}  // namespace

// _file is opened from _path, so _path has to stay declared before it in the class.
LocalAnalytics::LocalAnalytics(std::filesystem::path path) : _path(std::move(path)), _file(OpenForAppend(_path)) {
    if (!_file.IsOpen()) ReportFailure("cannot open");
}

void LocalAnalytics::StartUp() {
    if (_started) return;
    _started = true;
    WriteLine(Serialise(Event("startup")));
}

void LocalAnalytics::DesignEvent(std::string_view id, std::optional<double> value) {
    Line line = Event("design");
    line["id"] = id;
    // Without a value the key is left out altogether, unlike a missing itemType in Business, which
    // is written as null.
    if (value) SetNumber(line, "value", *value);
    WriteLine(Serialise(line));
}

void LocalAnalytics::ResourceEvent(ResourceFlow flow, std::string_view currency, std::int64_t amount,
                                   std::string_view itemType, std::string_view itemId) {
    Line line = Event("resource");
    line["flow"] = ResourceFlowName(flow);
    line["currency"] = currency;
    line["amount"] = amount;
    line["itemType"] = itemType;
    line["itemId"] = itemId;
    WriteLine(Serialise(line));
}

void LocalAnalytics::Business(const BusinessEvent& event) {
    Line line = Event("business");
    line["currency"] = event.currency;
    line["amount"] = event.amountInCents;
    // Both branches are wrapped in Line because the conditional needs a common type for a string
    // and a null.
    line["itemType"] = event.itemType ? Line(*event.itemType) : Line(nullptr);
    line["itemId"] = event.itemId;
    line["cartType"] = event.cartType;
    line["receipt"] = event.receipt;
    line["signature"] = event.signature;
    WriteLine(Serialise(line));
}

void LocalAnalytics::AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) {
    Line line = Event("ad");
    line["action"] = AdActionName(action);
    line["adType"] = AdTypeName(type);
    line["network"] = network;
    line["placement"] = placement;
    WriteLine(Serialise(line));
}

void LocalAnalytics::WriteLine(const std::string& line) {
    // The constructor has already reported a file that did not open, so the event is dropped
    // quietly.
    if (!_file.IsOpen()) return;
    if (!_file.WriteAll(line)) ReportFailure("cannot write to");
}

// Reads errno, so it has to be called straight after the failing operation. The flag is shared by
// opening and writing: one warning per object, while later writes are still attempted.
void LocalAnalytics::ReportFailure(std::string_view what) {
    if (_failureReported) return;
    _failureReported = true;
    engine::Log::Warning("Analytics: " + std::string(what) + " " + _path.string() + ": " + std::strerror(errno) +
                         "; events that cannot be written are dropped");
}

}  // namespace platform
