// Every throw records its call stack, so that code catching an exception far
// from where it was raised can still log the place it came from. The C++
// runtime's __cxa_throw, through which every throw passes (those inside the
// standard library included), is replaced by one that takes the raw frames
// and hands on to the runtime's own. Only addresses are taken here; they are
// turned into text when someone asks.

#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "engine/log/Log.h"

namespace {

constexpr int MAX_FRAMES = 64;

struct ThrowSite {
    std::array<void*, MAX_FRAMES> frames{};
    int count = 0;
};

thread_local ThrowSite lastThrow;

// The type is passed on untouched, so it stays an opaque pointer here, as in
// the compiler's own declaration.
using CxaThrow = void (*)(void*, void*, void (*)(void*));

CxaThrow RuntimeThrow() {
    static const CxaThrow runtime = reinterpret_cast<CxaThrow>(::dlsym(RTLD_NEXT, "__cxa_throw"));
    return runtime;
}

}  // namespace

// The name is the C++ ABI's and must stay as it is.
extern "C" void __cxa_throw(void* object, void* type, void (*destroy)(void*)) {
    lastThrow.count = ::backtrace(lastThrow.frames.data(), MAX_FRAMES);
    const CxaThrow runtime = RuntimeThrow();
    if (!runtime) std::abort();
    runtime(object, type, destroy);
    std::abort();  // the runtime's __cxa_throw never returns
}

namespace engine {

namespace {

// The frames up to and including __cxa_throw above are the recording itself
// (a sanitizer may add one of its own in between).
int FirstFrameOfTheThrower() {
    for (int i = 0; i < lastThrow.count; ++i) {
        Dl_info info{};
        if (::dladdr(lastThrow.frames[i], &info) != 0 && info.dli_saddr == reinterpret_cast<void*>(&__cxa_throw)) {
            return i + 1;
        }
    }
    return 0;
}

}  // namespace

std::string Log::ThrownStackTrace() {
    std::string trace;
    const int first = FirstFrameOfTheThrower();
    const int count = lastThrow.count - first;
    if (count <= 0) return trace;
    std::unique_ptr<char*, decltype(&std::free)> symbols(::backtrace_symbols(lastThrow.frames.data() + first, count),
                                                         &std::free);
    if (!symbols) return trace;
    for (int i = 0; i < count; ++i) {
        trace += symbols.get()[i];
        trace += '\n';
    }
    return trace;
}

std::string detail::TraceOfCaughtException() {
    std::string trace = Log::ThrownStackTrace();
    return trace.empty() ? Log::CaptureStackTrace(2) : trace;
}

}  // namespace engine
