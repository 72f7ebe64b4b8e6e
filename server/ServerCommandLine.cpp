/*
 * Turns the program's arguments into a ServerCommandLine and holds the help text. Parse walks the
 * words once from left to right, taking a value after each option but help, and sends numeric
 * values through ParseNumber. Bad input ends in std::invalid_argument. Options not given keep
 * their defaults, and one given twice keeps the later value.
 */
#include "server/ServerCommandLine.h"

#include <charconv>
#include <stdexcept>

namespace slotserver {

namespace {

// Accepts a text only when the whole of it is a number that fits the type: "80" gives 80, while
// "", " 80" and "80x" throw. For the unsigned seed "-1" throws too, since from_chars takes a minus
// sign only for signed types.
template <typename Number>
Number ParseNumber(const std::string& text, const std::string& option) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports success when it stops early, as at the x of "80x", so the end has to be
    // compared as well. A number too large for the type comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(option + " needs a number, not \"" + text + "\"");
    }
    return value;
}

}  // namespace

const char* ServerCommandLine::Usage() {
    return "usage: slots-server [--settings FILE] [--bind ADDR] [--port N] [--db FILE] [--models DIR] [--seed N]\n"
           "                    [--log FILE]\n"
           "       slots-server admin COMMAND --db FILE\n"
           "\n"
           "  --settings FILE  the server's settings (default: config/server.json where the server is installed\n"
           "                   or built)\n"
           "  --bind ADDR      the address to listen on (default 127.0.0.1)\n"
           "  --port N         the port; 0 (the default) takes a free one. The first line on stdout is\n"
           "                   \"listening on ADDR:PORT\"\n"
           "  --db FILE        a SQLite database instead of the settings' \"storage\" (default there: a SQLite\n"
           "                   file $XDG_DATA_HOME/slots-server/slots-server.db, ~/.local/share/slots-server/\n"
           "                   slots-server.db without XDG_DATA_HOME)\n"
           "  --models DIR     the machine models (default: assets/models where the server is installed or built)\n"
           "  --seed N         repeatable spins\n"
           "  --log FILE       the access log (default: stderr)\n"
           "  --help           this text\n"
           "\n"
           "The operators' commands work on the SQLite database --db names, also while the server runs. PLAYER is\n"
           "an account id, or latest for the account created last.\n"
           "  set-balance PLAYER COINS          sets the coin balance\n"
           "  set-gems PLAYER GEMS              sets the gems\n"
           "  set-level PLAYER LEVEL            sets the level and the experience at which it begins\n"
           "  set-experience PLAYER EXPERIENCE  sets the experience and the level it makes\n"
           "  set-timed-reward PLAYER SECONDS   makes the timed reward due SECONDS from now (0: at once)\n"
           "  set-vip PLAYER on|off             makes the account VIP or not\n"
           "  show PLAYER                       prints the account and its machines as JSON\n"
           "  force PLAYER MACHINE FEATURE      the next standard spin on MACHINE (AFRICA, ...) produces FEATURE\n"
           "                                    (free-spins, respin, bonus, big-win, sister-reveal, ...)\n";
}

ServerCommandLine ServerCommandLine::Parse(const std::vector<std::string>& args) {
    ServerCommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Help does not end the parse: the words after it are still checked, so "--help --port x"
        // throws.
        if (option == "--help" || option == "-h") {
            line.help = true;
            continue;
        }
        // This test runs before the name is looked at, so a last word "--port" and a last word
        // "--other" both end here; hence the message that covers either case.
        if (i + 1 >= args.size()) throw std::invalid_argument("unknown option or missing value: " + option);
        // Steps onto the value, and the loop's own step then passes it: for "--port 8080", i goes
        // from 0 to 1 here and to 2 at the loop's end. The value may itself begin with dashes.
        const std::string& value = args[++i];
        if (option == "--settings")
            line.settingsPath = value;
        else if (option == "--bind")
            line.options.bindAddress = value;
        else if (option == "--port") {
            // Read as a signed int so that "-1" parses and is refused by the range check, with the
            // message that names the range.
            const int port = ParseNumber<int>(value, option);
            if (port < 0 || port > 65535) throw std::invalid_argument("--port must be between 0 and 65535");
            line.options.port = port;
        } else if (option == "--db")
            line.options.dbPath = value;
        else if (option == "--models")
            line.modelsDir = value;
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
