/*
 * Turns the argument list into a CommandLine through two lookup tables, one for options with a
 * value and one for plain flags. Parse walks the arguments once, tries the flags first and
 * otherwise hands the value to the option's setter, which checks and stores it. Each accepted
 * option is also kept as text in `given`, which ReplayArguments filters for a session record. The
 * first bad argument ends the parsing with a reason, so a caller gets a complete CommandLine or
 * none.
 */
#include "game/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "game/app/Settings.h"
#include "game/ui/widgets/ScreenShape.h"

namespace {
using Setter = std::function<bool(CommandLine&, const std::string&)>;

// Both limits are compared with std::string::size and so count bytes, not characters; a text of
// exactly the limit still passes.
constexpr std::size_t MAX_PUSH_TEXT = 4096;
constexpr std::size_t MAX_SOCIAL_USER = 64;

// The whole text must be a number: "2.5" passes, but "2.5s" stops the parser at the "s" and an
// empty text is an error. from_chars also reads "inf" and "nan", which isfinite turns away. `out`
// may have changed even when the result is false.
bool Number(const std::string& text, double& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Makes the setter for one of the optional path fields, chosen by the pointer to member. It
// refuses an empty value but does not look whether the file exists.
Setter PathOption(std::optional<std::filesystem::path> CommandLine::*member) {
    return [member](CommandLine& line, const std::string& value) {
        if (value.empty()) return false;
        line.*member = value;
        return true;
    };
}

bool IsHttp(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

// Built once, at the first call. A setter returns false for a bad value and leaves the message to
// Parse. When an option is repeated the last value wins, except for --dev-server and
// --screenshot-at, which append.
const std::map<std::string, Setter, std::less<>>& ValueOptions() {
    static const std::map<std::string, Setter, std::less<>> options{
        {"--server",
         [](CommandLine& line, const std::string& value) {
             if (!IsHttp(value)) return false;
             line.server = CommandLine::ServerAddress(value);
             return true;
         }},
        {"--dev-server",
         [](CommandLine& line, const std::string& value) {
             if (!IsHttp(value)) return false;
             line.devServers.push_back(CommandLine::ServerAddress(value));
             return true;
         }},
        {"--settings", PathOption(&CommandLine::settings)},
        {"--data-dir", PathOption(&CommandLine::dataDir)},
        {"--script", PathOption(&CommandLine::script)},
        {"--screenshot-dir", PathOption(&CommandLine::screenshotDir)},
        {"--exit-after",
         [](CommandLine& line, const std::string& value) {
             double seconds = 0;
             if (!Number(value, seconds) || seconds < 0) return false;
             line.exitAfter = seconds;
             return true;
         }},
        {"--seed",
         [](CommandLine& line, const std::string& value) {
             std::uint64_t seed = 0;
             const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
             // from_chars takes no minus sign for an unsigned type and reports overflow, so "-1"
             // and 18446744073709551616 are refused, as is "7x", where it stops before the end.
             if (error != std::errc() || end != value.data() + value.size()) return false;
             line.seed = seed;
             return true;
         }},
        {"--window",
         [](CommandLine& line, const std::string& value) {
             line.window = ScreenShape::ParseSize(value);
             return line.window.has_value();
         }},
        {"--development",
         [](CommandLine& line, const std::string& value) {
             if (value != "on" && value != "off") return false;
             line.development = value == "on";
             return true;
         }},
        {"--social-user",
         [](CommandLine& line, const std::string& value) {
             if (value.empty() || value.size() > MAX_SOCIAL_USER) return false;
             line.socialUser = value;
             return true;
         }},
        {"--record", PathOption(&CommandLine::record)},
        {"--replay", PathOption(&CommandLine::replay)},
        {"--screenshot-at",
         [](CommandLine& line, const std::string& value) {
             std::uint64_t frame = 0;
             const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frame);
             // Frame 0 is refused, so the lowest frame that can be asked for is 1.
             if (error != std::errc() || end != value.data() + value.size() || frame == 0) return false;
             line.screenshotAt.push_back(frame);
             return true;
         }},
        {"--push",
         [](CommandLine& line, const std::string& value) {
             if (value.empty() || value.size() > MAX_PUSH_TEXT) return false;
             line.push = value;
             return true;
         }},
    };
    return options;
}

const std::map<std::string, bool CommandLine::*, std::less<>>& Flags() {
    static const std::map<std::string, bool CommandLine::*, std::less<>> flags{
        {"--headless", &CommandLine::headless},
        {"--fast", &CommandLine::fast},
        {"--help", &CommandLine::help},
        {"-h", &CommandLine::help},
    };
    return flags;
}
}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string* error) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        std::optional<std::string> value;
        if (const auto equals = option.find('='); option.starts_with("--") && equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.resize(equals);
        }
        // A flag matches only without a value: "--fast=1" falls through to the value options, is
        // not found there and is reported as unknown.
        if (const auto flag = Flags().find(option); flag != Flags().end() && !value) {
            line.*(flag->second) = true;
            line.given.push_back(option);
            continue;
        }
        const auto setter = ValueOptions().find(option);
        if (setter == ValueOptions().end()) {
            *error = "unknown option '" + arguments[i] + "' (see --help)";
            return std::nullopt;
        }
        // An empty value still counts as one: "--script=" goes to its setter, which refuses it,
        // and does not take the next argument.
        if (!value) {
            if (i + 1 >= arguments.size()) {
                *error = option + " needs a value (see --help)";
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like: "--script --fast" names a script
            // file "--fast" and leaves the flag off.
            value = arguments[++i];
        }
        if (!setter->second(line, *value)) {
            *error = "bad value '" + *value + "' for " + option + " (see --help)";
            return std::nullopt;
        }
        // Both spellings end in one form: "--seed 7" and "--seed=7" are kept as "--seed=7", which
        // ReplayArguments relies on to find the name.
        line.given.push_back(option + "=" + *value);
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (line.replay && line.record) {
        *error = "--replay plays a session record back: it takes no --record";
        return std::nullopt;
    }
    return line;
}

std::vector<std::string> CommandLine::ReplayArguments() const {
    static const std::set<std::string, std::less<>> RUN_ONLY{"--record",   "--script",   "--exit-after",
                                                             "--data-dir", "--headless", "--screenshot-dir"};
    std::vector<std::string> kept;
    for (const std::string& option : given) {
        // For "--seed=7" the view compared is "--seed"; for "--fast" find returns npos and substr
        // keeps the whole text.
        if (!RUN_ONLY.contains(std::string_view(option).substr(0, option.find('=')))) kept.push_back(option);
    }
    return kept;
}

std::string CommandLine::ServerAddress(const std::string& url) {
    const std::size_t hostStart = url.find("://") + 3;
    const std::size_t pathStart = url.find('/', hostStart);
    if (pathStart == std::string::npos) return url + Settings::API_PATH;
    if (pathStart == url.size() - 1) return url.substr(0, pathStart) + Settings::API_PATH;
    return url;
}

// The text is written by hand: nothing ties it to the option tables or to the defaults it quotes,
// so a change there needs one here.
std::string CommandLine::Usage() {
    return "usage: slots [options]\n"
           "  --server URL          play against the game server at URL (a bare http://host:port gets\n"
           "                        /slots-app/api); default: the settings' serverUrl, and when that is\n"
           "                        \"embedded\" or absent, a server started inside the client\n"
           "  --dev-server URL      one more address for the server switcher, after the settings'\n"
           "                        devServers (may be given again; a bare http://host:port as for --server)\n"
           "  --settings FILE       the build's settings instead of config/settings.json\n"
           "  --data-dir DIR        tokens, logs, preferences, analytics and the embedded server's\n"
           "                        database (default $XDG_DATA_HOME/slots or ~/.local/share/slots)\n"
           "  --headless            draw off-screen, open no window\n"
           "  --fast                run on a virtual clock of 1/60 s a frame, as fast as the machine allows\n"
           "  --script FILE         play a bot script; exit 0 at its end, non-zero when a command fails\n"
           "  --screenshot-dir DIR  where the script's screenshots go\n"
           "  --exit-after SECONDS  end after that many seconds of game clock, with 0\n"
           "  --seed N              repeatable chance in the client and the embedded server\n"
           "  --window WxH          the window's size in pixels, and the off-screen frame's when headless\n"
           "                        (default 540x960); the canvas takes the window's shape\n"
           "  --push TITLE|BODY     start as if opened from that push notification\n"
           "  --development on|off  the development tools (the options' server switcher), whatever the\n"
           "                        build says (a build without NDEBUG, or -DSLOTS_DEVELOPMENT_BUILD=ON|OFF)\n"
           "  --social-user N|ID    the local social network's test user who logs in (1, 2, ... or a user\n"
           "                        id; default: the settings' socialUser, else 1)\n"
           "  --record FILE         write the session into FILE as it runs (gzip, JSON lines)\n"
           "  --replay FILE         play the session record FILE back: no network, no server; exit 1\n"
           "                        with the frame and the part of the state that differs\n"
           "  --screenshot-at FRAME with --replay: a screenshot of that frame into --screenshot-dir\n"
           "                        (may be given again); with --replay, --script FILE checks the\n"
           "                        replayed run (waits and expect-text only) instead of its state hashes\n"
           "  --help                this text\n";
}
