#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Reads back what RecordWriter wrote (or any gzip or plain text file of
// lines). A file cut short, by a run that died, yields its whole lines up to
// the cut. Lines and the whole text are bounded.
class RecordReader {
public:
    static constexpr std::size_t MAX_LINE_BYTES = 16u << 20;
    static constexpr std::size_t MAX_TEXT_BYTES = 512u << 20;
    // Each line costs its bookkeeping besides its text: a file of nothing but
    // line breaks would otherwise take many times its text in memory. A run
    // at 60 frames a second writes about a million lines an hour.
    static constexpr std::size_t MAX_LINES = 16u << 20;

    // None, with the reason, when the file cannot be read, is damaged inside
    // (not merely cut short) or is past the bounds.
    static std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path, std::string* error,
                                                             std::size_t maxLines = MAX_LINES);
};

}  // namespace engine
