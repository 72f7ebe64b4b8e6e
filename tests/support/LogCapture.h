#pragma once

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace testsupport {

// Keeps the warnings and errors logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> messages;

private:
    engine::Log::ListenerId _id;
};

}  // namespace testsupport
