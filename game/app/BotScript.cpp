/*
 * Turns the text of a bot script into a list of commands, or into the first error with its line
 * number. Load reads the file and hands its text to Parse, which cuts it into lines and passes
 * those that are neither blank nor comments to ParseLine. That looks up the first word in COMMANDS
 * and reads the arguments by the rules of the command's kind. Nothing is run here, and one bad
 * line anywhere means that the caller gets no commands at all.
 */
#include "game/app/BotScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

namespace {
using Kind = BotCommand::Kind;

struct Syntax {
    std::string_view word;
    Kind kind;
    std::string_view usage;
};
// ParseLine takes the first entry whose word is equal, so the order is free but a word may appear
// once only. The size is written out and must grow with a new entry, and a new kind also needs a
// case in ParseLine.
constexpr std::array<Syntax, 17> COMMANDS{{
    {"click", Kind::Click, "click NAME"},
    {"wait", Kind::Wait, "wait SECONDS"},
    {"wait-scene", Kind::WaitScene, "wait-scene NAME [TIMEOUT]"},
    {"wait-object", Kind::WaitObject, "wait-object NAME... [TIMEOUT]"},
    {"wait-idle", Kind::WaitIdle, "wait-idle [TIMEOUT]"},
    {"expect-text", Kind::ExpectText, "expect-text NAME REGEX"},
    {"screenshot", Kind::Screenshot, "screenshot FILE"},
    {"log", Kind::Log, "log TEXT"},
    {"drag", Kind::Drag, "drag NAME DX DY [SECONDS]"},
    {"log-text", Kind::LogText, "log-text NAME"},
    {"click-if", Kind::ClickIf, "click-if NAME"},
    {"admin", Kind::Admin, "admin ARGS..."},
    {"advert", Kind::Advert, "advert rewarded|interstitial"},
    {"push", Kind::Push, "push TITLE|BODY"},
    {"type", Kind::Type, "type NAME TEXT"},
    {"expect-server", Kind::ExpectServer, "expect-server CHOICE"},
    {"expect-balance", Kind::ExpectBalance, "expect-balance NAME"},
}};

// The carriage return is among the blanks because Load reads in binary mode, so each line of a
// CRLF file arrives with one at its end.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The first word and the trimmed rest of the line.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Expects trimmed text: a leading blank would give an empty first word. The rest comes back
    // trimmed, so it can be split again, as the drag command does.
    const auto end = text.find_first_of(" \t");
    if (end == std::string_view::npos) return {text, {}};
    return {text.substr(0, end), Trim(text.substr(end))};
}

// The whole text must be one number: from_chars stops at the first character it cannot use, so
// "1.5s" fails the end check. It also reads "inf" and "nan", which isfinite turns away. Empty text
// is an error, so callers need no test of their own for a missing argument.
std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The type is unsigned, so "-1" is refused, and a number too large for it is reported as an error
// instead of wrapping.
std::optional<std::size_t> Count(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || text.empty() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> Seconds(std::string_view text) {
    const std::optional<double> value = Number(text);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

// A repeat count ("{3}", "{1,20}") or back-reference ("\\2") above this is
// refused: the standard library's compiler overflows on long ones and
// unrolls large ones into an automaton of that many states.
constexpr std::size_t MAX_REPEAT = 1000;

// The number written at `at` (digits only), or MAX_REPEAT + 1 when it is longer than that could be.
std::size_t NumberAt(const std::string& text, std::size_t& at) {
    std::size_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        // Capping after each digit keeps the sum from overflowing, however long the number:
        // "12345" goes 1, 12, 123, 1001, 1001.
        value = std::min(value * 10 + static_cast<std::size_t>(text[at] - '0'), MAX_REPEAT + 1);
    }
    return value;
}

bool RepeatsBounded(const std::string& pattern) {
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // An escape is taken as a pair, so the brace in "\{5000}" is not read as the start of a
        // repeat count.
        if (pattern[at] == '\\') {
            ++at;  // the escaped character, skipped by the loop unless it starts a back-reference
            if (at < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[at]))) {
                if (NumberAt(pattern, at) > MAX_REPEAT) return false;
                // NumberAt stops one past the digits. Stepping back lets the loop's own ++at land
                // on that character, which may itself open an escape or a count.
                --at;
            }
        } else if (pattern[at] == '{') {
            // Both bounds are checked: in "a{2,5000}" the 2 passes, then 5000 reads as 1001 and is
            // refused. A missing number, as in "{2,}", reads as 0 and passes.
            ++at;
            if (NumberAt(pattern, at) > MAX_REPEAT) return false;
            if (at < pattern.size() && pattern[at] == ',') {
                ++at;
                if (NumberAt(pattern, at) > MAX_REPEAT) return false;
            }
            --at;
        }
    }
    return true;
}

bool IsRegex(const std::string& pattern, std::string* reason) {
    // Must come before the compile below, which is what the limit protects.
    if (!RepeatsBounded(pattern)) {
        *reason = "bad regular expression '" + pattern + "': a repeat count or back-reference above " +
            std::to_string(MAX_REPEAT);
        return false;
    }
    try {
        // Compiled only to see whether it throws; the result is dropped, and
        // BotScriptRunner::ExpectText compiles the stored text again when the command runs.
        std::regex compiled(pattern);
        return true;
    } catch (const std::regex_error& error) {
        *reason = "bad regular expression '" + pattern + "': " + error.what();
        return false;
    }
}
}  // namespace

std::optional<std::vector<BotCommand>> BotScript::Parse(std::string_view text, Error* error) {
    std::vector<BotCommand> commands;
    int number = 0;
    std::size_t start = 0;
    // With <= the text after the last newline is read too. The loop ends because a last line
    // without a newline sets start to size + 1.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // Counted before blank lines and comments are skipped, so the numbers match the lines of
        // the file.
        ++number;
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Only a '#' at the start of the trimmed line makes a comment; further on it belongs to
        // the arguments, as in "log #1".
        if (line.empty() || line.front() == '#') continue;
        std::string reason;
        std::optional<BotCommand> command = ParseLine(line, number, &reason);
        if (!command) {
            if (error) *error = {number, std::move(reason)};
            return std::nullopt;
        }
        commands.push_back(std::move(*command));
    }
    return commands;
}

std::optional<std::vector<BotCommand>> BotScript::Load(const std::string& path, Error* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = {0, "cannot read the script " + path};
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

std::optional<BotCommand> BotScript::ParseLine(std::string_view line, int number, std::string* reason) {
    const auto [word, rest] = SplitWord(line);
    const auto* syntax =
        std::find_if(COMMANDS.begin(), COMMANDS.end(), [word = word](const Syntax& s) { return s.word == word; });
    if (syntax == COMMANDS.end()) {
        *reason = "unknown command '" + std::string(word) + "'";
        return std::nullopt;
    }
    BotCommand command;
    command.kind = syntax->kind;
    command.line = number;
    // Holds for wait-* commands written without a timeout; a wait, a drag or a written timeout
    // overwrites it.
    command.seconds = DEFAULT_TIMEOUT;
    const auto usage = [&] {
        *reason = "usage: " + std::string(syntax->usage);
        return std::nullopt;
    };

    switch (syntax->kind) {
        case Kind::Log:
            command.text = rest;
            return command;
        case Kind::Advert:
            if (rest != "rewarded" && rest != "interstitial") return usage();
            command.name = rest;
            return command;
        case Kind::Push:
        case Kind::Admin:
            if (rest.empty()) return usage();
            command.text = rest;
            return command;
        case Kind::ExpectServer: {
            const std::optional<std::size_t> choice = Count(rest);
            if (!choice) return usage();
            command.choice = *choice;
            return command;
        }
        case Kind::ExpectText:
        case Kind::Type: {
            // The name is one word and the text is everything after it: "expect-text Title ^Big
            // win$" gives "Title" and "^Big win$".
            const auto [name, text] = SplitWord(rest);
            if (name.empty() || text.empty()) return usage();
            command.name = name;
            command.text = text;
            // IsRegex has already written the reason, which usage() would replace with a less
            // exact one.
            if (syntax->kind == Kind::ExpectText && !IsRegex(command.text, reason)) return std::nullopt;
            return command;
        }
        case Kind::Wait: {
            const std::optional<double> seconds = Seconds(rest);
            if (!seconds) return usage();
            command.seconds = *seconds;
            return command;
        }
        case Kind::WaitIdle: {
            if (rest.empty()) return command;
            const std::optional<double> timeout = Seconds(rest);
            if (!timeout) return usage();
            command.seconds = *timeout;
            return command;
        }
        case Kind::Click:
        case Kind::ClickIf:
        case Kind::LogText:
        case Kind::ExpectBalance:
        case Kind::Screenshot: {
            // These take exactly one word, so "click GIRL CARD" is refused and not cut down to
            // "GIRL".
            const auto [name, extra] = SplitWord(rest);
            if (name.empty() || !extra.empty()) return usage();
            command.name = name;
            return command;
        }
        case Kind::Drag: {
            // Each split peels one word off the rest: "drag Reel 0 -120 0.5" gives Reel, 0, -120
            // and 0.5 seconds. Missing words come out empty, which Number refuses; only the
            // seconds may be left out.
            const auto [name, afterName] = SplitWord(rest);
            const auto [dxText, afterDx] = SplitWord(afterName);
            const auto [dyText, secondsText] = SplitWord(afterDx);
            const std::optional<double> dx = Number(dxText), dy = Number(dyText);
            const std::optional<double> seconds = secondsText.empty() ? DEFAULT_DRAG_SECONDS : Seconds(secondsText);
            if (name.empty() || !dx || !dy || !seconds) return usage();
            command.name = name;
            command.dx = *dx;
            command.dy = *dy;
            command.seconds = *seconds;
            return command;
        }
        case Kind::WaitObject: {
            // A name may hold spaces ("GIRL CARD"): a trailing number is the timeout.
            const auto split = rest.find_last_of(" \t");
            // "GIRL CARD 10" waits 10 seconds for "GIRL CARD", and "GIRL CARD" keeps the default.
            // A name that itself ends in a number needs a timeout written after it: "Slot 3" means
            // Slot for 3 seconds, "Slot 3 30" means "Slot 3" for 30. A single word is always the
            // name, even "3".
            const std::string_view last = split == std::string_view::npos ? rest : rest.substr(split + 1);
            if (split == std::string_view::npos || !Number(last)) {
                if (rest.empty()) return usage();
                command.name = rest;
                return command;
            }
            const std::optional<double> timeout = Seconds(last);
            if (!timeout) return usage();
            command.name = Trim(rest.substr(0, split));
            command.seconds = *timeout;
            return command;
        }
        case Kind::WaitScene: {
            const auto [name, timeoutText] = SplitWord(rest);
            if (name.empty()) return usage();
            command.name = name;
            if (timeoutText.empty()) return command;
            const std::optional<double> timeout = Seconds(timeoutText);
            if (!timeout) return usage();
            command.seconds = *timeout;
            return command;
        }
    }
    return usage();
}

bool BotScript::Acts(BotCommand::Kind kind) {
    using Kind = BotCommand::Kind;
    switch (kind) {
        case Kind::Click:
        case Kind::ClickIf:
        case Kind::Drag:
        case Kind::Admin:
        case Kind::Advert:
        case Kind::Push:
        case Kind::Type:
            return true;
        // A new command that changes the game must be listed above, or it counts as one that only
        // looks.
        default:
            return false;
    }
}
