#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A bot script: one command a line, blank lines and lines starting with '#'
// ignored.
//
//   click NAME                 wait SECONDS
//   wait-scene NAME [TIMEOUT]  wait-object NAME... [TIMEOUT]  wait-idle [TIMEOUT]
//   expect-text NAME REGEX     screenshot FILE             log TEXT
//   log-text NAME              click-if NAME               admin ARGS...
//   drag NAME DX DY [SECONDS]  advert rewarded|interstitial  push TITLE|BODY
//   type NAME TEXT
//   expect-server CHOICE
//
// Seconds are of the game clock; timeouts default to DEFAULT_TIMEOUT. REGEX
// and TEXT are the rest of the line. A drag presses at the centre of NAME,
// moves DX, DY canvas pixels over SECONDS (DEFAULT_DRAG_SECONDS) and releases.
// CHOICE counts the server switcher's addresses from 0, as ChooseServerN does.
struct BotCommand {
    enum class Kind {
        Click,
        Wait,
        WaitScene,
        WaitObject,
        WaitIdle,
        ExpectText,
        Screenshot,
        Log,
        Drag,
        LogText,
        ClickIf,
        Admin,
        Advert,
        Push,
        Type,
        ExpectServer,
        ExpectBalance
    };

    Kind kind = Kind::Log;
    int line = 0;
    std::string name;  // the object or scene; the file of a screenshot; the advert's kind
    std::string text;  // the pattern of expect-text, the text of log, push or type, the arguments of admin
    double seconds = 0;  // wait's length, a drag's, or the time-out of a wait-* command
    double dx = 0;  // a drag's move, in canvas pixels
    double dy = 0;
    std::size_t choice = 0;  // expect-server's address among the server switcher's
};

class BotScript {
public:
    static constexpr double DEFAULT_TIMEOUT = 30;
    static constexpr double DEFAULT_DRAG_SECONDS = 0.2;

    struct Error {
        int line = 0;
        std::string reason;
    };

    // True for the commands that act on the game (click, drag, admin, advert,
    // push, type): a replay takes all that from its record, so a script given
    // to a replay may only wait, look and check.
    static bool Acts(BotCommand::Kind kind);

    // Every command, or the first bad line.
    static std::optional<std::vector<BotCommand>> Parse(std::string_view text, Error* error);
    static std::optional<std::vector<BotCommand>> Load(const std::string& path, Error* error);

private:
    static std::optional<BotCommand> ParseLine(std::string_view line, int number, std::string* reason);
};
