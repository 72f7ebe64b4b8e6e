#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace testsupport {

// Keeps the warnings and errors logged while it lives.
class LogCapture {
public:
    LogCapture()
        : _id(engine::Log::AddListener([this](engine::LogLevel level, std::string_view message, std::string_view) {
              if (level >= engine::LogLevel::Warning) messages.emplace_back(message);
          })) {}
    ~LogCapture() { engine::Log::RemoveListener(_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> messages;

private:
    engine::Log::ListenerId _id;
};

}  // namespace testsupport
