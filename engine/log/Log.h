#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

std::string_view LogLevelName(LogLevel level);

// The engine's one log. Every message goes to stderr (at or above the
// threshold) and to every listener, so the game can keep its own files of the
// messages it cares about. Errors and exceptions carry a stack trace.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view message, std::string_view stackTrace)>;
    using ListenerId = int;

    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // An exception that reached the engine: the trace is the one taken where
    // it was thrown when that is known, otherwise where it was caught.
    static void Exception(std::string_view message, std::string_view stackTrace);

    static void Write(LogLevel level, std::string_view message, std::string_view stackTrace = {});

    static ListenerId AddListener(Listener listener);
    static void RemoveListener(ListenerId id);

    // Messages below this level are not printed; listeners still get them.
    static void SetConsoleThreshold(LogLevel level);

    // The current call stack, one frame a line.
    static std::string CaptureStackTrace(int skipFrames = 1);

    // The call stack where the latest exception thrown on this thread was
    // thrown (every throw records it, so inside a catch block it is that
    // exception's); empty when nothing was thrown yet.
    static std::string ThrownStackTrace();
};

namespace detail {
// For a catch block: where the exception was thrown, or where it was caught
// when the throw left no record.
std::string TraceOfCaughtException();
}  // namespace detail

}  // namespace engine
