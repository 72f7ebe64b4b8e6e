/*
 * Prints messages to stderr and hands them to the registered listeners, through one mutex-guarded
 * state shared by the threads that log. The level functions end in Write, which prints and copies
 * the listener list under the lock, then calls the copies after letting go of it. Listeners
 * therefore run on the thread that logged, and two threads may be inside the same listener at
 * once.
 */
#include "engine/log/Log.h"

#include <execinfo.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;  // the server thread of the embedded server logs too
    std::vector<std::pair<Log::ListenerId, Log::Listener>> listeners;
    Log::ListenerId nextId = 1;
    LogLevel threshold = LogLevel::Info;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "unknown";
}

void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) {
    // The trace goes only to listeners; taking it costs far more than the line.
    bool listened = false;
    {
        // Released before Write is called, since Write takes the same mutex and it is not
        // recursive.
        std::scoped_lock lock(State().mutex);
        listened = !State().listeners.empty();
    }
    // Skips two frames, CaptureStackTrace and Error itself, so that the trace begins at the
    // caller.
    Write(LogLevel::Error, message, listened ? CaptureStackTrace(2) : std::string());
}
void Log::Exception(std::string_view message, std::string_view stackTrace) {
    Write(LogLevel::Exception, message, stackTrace);
}

void Log::Write(LogLevel level, std::string_view message, std::string_view stackTrace) {
    std::vector<Listener> listeners;
    {
        std::scoped_lock lock(State().mutex);
        if (level >= State().threshold) {
            // The precision bounds each string, as a string_view need not end in a zero byte.
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                         LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
        }
        for (const auto& entry : State().listeners) listeners.push_back(entry.second);
    }
    // Called outside the lock so that a listener may log or unsubscribe.
    for (const auto& listener : listeners) listener(level, message, stackTrace);
}

Log::ListenerId Log::AddListener(Listener listener) {
    std::scoped_lock lock(State().mutex);
    const ListenerId id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

// A Write that has already copied the list may still call this listener after it is removed.
void Log::RemoveListener(ListenerId id) {
    std::scoped_lock lock(State().mutex);
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleThreshold(LogLevel level) {
    std::scoped_lock lock(State().mutex);
    State().threshold = level;
}

std::string Log::CaptureStackTrace(int skipFrames) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    // The strings sit in the one block that backtrace_symbols allocates, so freeing the array
    // frees them too.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string trace;
    if (!symbols) return trace;
    for (int i = skipFrames; i < count; ++i) {
        trace += symbols.get()[i];
        trace += '\n';
    }
    return trace;
}

}  // namespace engine
