/*
 * Copies messages of Warning level and above through a log listener, which the destructor must
 * remove because it holds `this`.
 */
#include "tests/support/LogCapture.h"

#include <string_view>

namespace testsupport {

LogCapture::LogCapture()
    : _id(engine::Log::AddListener([this](engine::LogLevel level, std::string_view message, std::string_view) {
          if (level >= engine::LogLevel::Warning) messages.emplace_back(message);
      })) {}

LogCapture::~LogCapture() { engine::Log::RemoveListener(_id); }

}  // namespace testsupport
