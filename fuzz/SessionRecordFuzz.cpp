// A session record's text, one JSON object a line (what RecordReader hands on).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/FuzzInput.h"
#include "game/app/replay/RecordedSession.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzsupport::FuzzInput::Text(data, size);
    std::vector<std::string> lines;
    // The bound is <= so that what follows the last newline also becomes a line, even when empty:
    // "a\n" gives "a" and "", and an empty input gives one empty line.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.emplace_back(text.substr(from, end - from));
        from = end + 1;
    }
    std::string error;
    (void)RecordedSession::Parse(lines, &error);
    return 0;
}
