#pragma once

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine {

// Runs one call on behalf of the engine. An exception that escapes it, of any
// type, is logged as an exception with the stack of its throw and stops there,
// so one failing component, callback or routine never takes the frame or the
// others down. True when the call returned normally.
template <typename Call>
bool Guarded(const char* what, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Log::Exception(std::string(what) + ": " + e.what(), detail::TraceOfCaughtException());
    } catch (...) {
        Log::Exception(std::string(what) + ": unknown exception", detail::TraceOfCaughtException());
    }
    return false;
}

}  // namespace engine
