/*
 * Builds the regex anew on each call; an invalid pattern throws std::regex_error.
 */
#include "tests/support/FullMatch.h"

#include <regex>

namespace testsupport {

bool FullMatch(const std::string& text, const std::string& pattern) {
    return std::regex_match(text, std::regex(pattern));
}

}  // namespace testsupport
