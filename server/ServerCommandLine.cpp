#include "server/ServerCommandLine.h"

#include <charconv>
#include <stdexcept>

namespace slotserver {

namespace {

template <typename Number>
Number ParseNumber(const std::string& text, const std::string& option) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(option + " needs a number, not \"" + text + "\"");
    }
    return value;
}

}  // namespace

ServerCommandLine ServerCommandLine::Parse(const std::vector<std::string>& args) {
    ServerCommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) throw std::invalid_argument("unknown option or missing value: " + option);
        const std::string& value = args[++i];
        if (option == "--settings")
            line.settingsPath = value;
        else if (option == "--bind")
            line.options.bindAddress = value;
        else if (option == "--port") {
            const int port = ParseNumber<int>(value, option);
            if (port < 0 || port > 65535) throw std::invalid_argument("--port must be between 0 and 65535");
            line.options.port = port;
        } else if (option == "--db")
            line.options.dbPath = value;
        else if (option == "--models")
            line.options.modelsDir = value;
        else if (option == "--seed")
            line.options.seed = ParseNumber<uint64_t>(value, option);
        else if (option == "--log")
            line.options.logPath = value;
        else
            throw std::invalid_argument("unknown option " + option);
    }
    return line;
}

}  // namespace slotserver
