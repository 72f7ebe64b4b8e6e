/*
 * Runs one operator command given as words. Split takes --db and its file out of the words, Run
 * checks the command, the database file and the number of arguments before it hands the parsed
 * values to AdminCommands, and RunAdminCli turns the outcome into an exit code. Errors travel up
 * as exceptions, and only RunAdminCli prints them.
 */
#include "server/admin/AdminCli.h"

#include <charconv>
#include <ctime>
#include <optional>

#include "server/admin/AdminCommands.h"
#include "server/storage/Database.h"
#include "server/storage/StorageError.h"

namespace slotserver {

namespace {

constexpr const char* USAGE =
    "usage: slots-server admin set-balance PLAYER COINS | set-gems PLAYER GEMS | set-level PLAYER LEVEL | "
    "set-experience PLAYER EXPERIENCE | set-timed-reward PLAYER SECONDS | set-vip PLAYER on|off | show PLAYER | "
    "force PLAYER MACHINE FEATURE   "
    "(each with --db FILE; PLAYER an "
    "account id or latest)";

// `what` names the argument in the message. The whole text must be digits with an optional minus:
// "12.5" stops at the dot and is refused.
int64_t ParseNumber(const std::string& text, const char* what) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw AdminError(std::string(what) + " must be a whole number, not \"" + text + "\"");
    }
    return value;
}

bool ParseSwitch(const std::string& text) {
    if (text != "on" && text != "off") throw AdminError("on or off, not \"" + text + "\"");
    return text == "on";
}

struct AdminRequest {
    std::string dbPath;
    std::vector<std::string> words;  // command and its arguments
};

// --db may stand anywhere, because the other words keep their order: "--db f show 7" and "show 7
// --db f" both leave "show" and "7".
AdminRequest Split(const std::vector<std::string>& args) {
    AdminRequest request;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--db") {
            if (i + 1 >= args.size()) throw AdminError("--db needs a FILE");
            request.dbPath = args[++i];
        } else {
            request.words.push_back(args[i]);
        }
    }
    if (request.dbPath.empty()) throw AdminError("--db FILE is required");
    return request;
}

void RequireArguments(const std::vector<std::string>& words, std::size_t count) {
    if (words.size() != count) throw AdminError(std::string("wrong number of arguments for ") + words[0]);
}

void Run(const AdminRequest& request, std::ostream& out) {
    const std::vector<std::string>& words = request.words;
    if (words.empty()) throw AdminError("no command");
    const std::string& command = words[0];
    // Checked before the database is touched, so a mistyped command is reported as such. The last
    // else of the chain below relies on this list: only "force" can be left there.
    if (command != "set-balance" && command != "set-gems" && command != "set-level" && command != "set-experience" &&
        command != "set-timed-reward" && command != "set-vip" && command != "show" && command != "force") {
        throw AdminError("unknown command \"" + command + "\"");
    }
    // A mistyped path ends here, before a Database is made for it.
    if (!std::filesystem::exists(request.dbPath)) throw AdminError("no database at " + request.dbPath);
    Database db(request.dbPath);
    AdminCommands admin(db);
    // The counts include the command itself: "show PLAYER" is 2 words, "force PLAYER MACHINE
    // FEATURE" is 4 and the rest are 3. The reads of words[1] to words[3] below depend on this
    // check.
    RequireArguments(words, command == "show" ? 2 : command == "force" ? 4 : 3);
    const int64_t player = admin.ResolvePlayer(words[1]);
    if (command == "set-balance")
        admin.SetBalance(player, ParseNumber(words[2], "COINS"));
    else if (command == "set-gems")
        admin.SetGems(player, ParseNumber(words[2], "GEMS"));
    else if (command == "set-level")
        admin.SetLevel(player, static_cast<int>(ParseNumber(words[2], "LEVEL")));
    else if (command == "set-experience")
        admin.SetExperience(player, ParseNumber(words[2], "EXPERIENCE"));
    else if (command == "set-timed-reward")
        admin.SetTimedReward(player, ParseNumber(words[2], "SECONDS"), static_cast<int64_t>(std::time(nullptr)));
    else if (command == "set-vip")
        admin.SetVip(player, ParseSwitch(words[2]));
    else if (command == "show")
        out << admin.Show(player) << "\n";
    else
        admin.Force(player, words[2], words[3]);
}

}  // namespace

int RunAdminCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        Run(Split(args), out);
        return 0;
    } catch (const AdminError& error) {
        // A mistake in the command is answered with the usage too; a storage failure is not, since
        // other words would not help.
        err << "admin: " << error.what() << "\n" << USAGE << "\n";
    } catch (const StorageError& error) {
        err << "admin: " << error.what() << "\n";
    }
    return 1;
}

}  // namespace slotserver
