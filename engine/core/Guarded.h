#pragma once

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine {

// Runs one call on behalf of the engine. An exception that escapes it is
// logged as an exception with its stack trace and stops there, so one failing
// component never takes the frame or the other components down.
template <typename Call>
void Guarded(const char* what, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(std::string(what) + ": " + e.what(), Log::CaptureStackTrace());
    } catch (...) {
        Log::Exception(std::string(what) + ": unknown exception", Log::CaptureStackTrace());
    }
}

}  // namespace engine
