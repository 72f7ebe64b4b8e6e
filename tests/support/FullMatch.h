#pragma once

#include <string>

namespace testsupport {

// Whether all of `text` matches the ECMAScript regular expression `pattern`.
// Compiled here once: <regex> costs seconds in every file that includes it.
bool FullMatch(const std::string& text, const std::string& pattern);

}  // namespace testsupport
