#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "game/app/BotScript.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Plays a bot script against the running game, one step after each frame.
// Waits count seconds of the engine clock (virtual under --fast), which goes
// on while windows pause the game.
class BotScriptRunner {
public:
    enum class State { Running, Finished, Failed };

    struct Hooks {
        // No scene is loading and no popup is queued.
        std::function<bool()> isIdle;
        // Writes a screenshot; false with the reason when it cannot.
        std::function<bool(const std::filesystem::path& file, std::string* reason)> screenshot;
        // Where `log` lines go.
        std::function<void(const std::string& text)> log;
        // Runs one operator command against the game server's database,
        // writing what it prints to `out`; false with the reason when it
        // cannot or the command fails.
        std::function<bool(const std::vector<std::string>& args, std::ostream& out, std::string* reason)> admin;
        // Told of each command that acted on the game other than through its
        // input (advert, push, type) once it has: a session record keeps them.
        std::function<void(const BotCommand& command)> acted;
    };

    BotScriptRunner(std::vector<BotCommand> commands, std::filesystem::path screenshotDir, Hooks hooks);

    // Runs the commands that are due; call once after every frame.
    State Tick();
    State GetState() const { return _state; }
    // The failed command's line and why.
    const BotScript::Error& Failure() const { return _failure; }

    // Does what an advert, push or type command does; false with the reason
    // when it cannot (or the command is of another kind).
    static bool Act(const BotCommand& command, std::string* reason);

    // The first active object of that name in the loaded scenes that passes `accept`.
    static engine::GameObject* FindActive(const std::string& name,
                                          const std::function<bool(engine::GameObject&)>& accept = {});

private:
    enum class Step { Done, Pending, Failed };

    Step Run(const BotCommand& command, double elapsed, std::string* reason);
    Step Click(const BotCommand& command, std::string* reason);
    Step ExpectText(const BotCommand& command, std::string* reason);
    Step LogText(const BotCommand& command, std::string* reason);
    Step Acted(const BotCommand& command, std::string* reason);
    static Step Advert(const BotCommand& command, std::string* reason);
    static Step Push(const BotCommand& command, std::string* reason);
    static Step Type(const BotCommand& command, std::string* reason);
    Step Admin(const BotCommand& command, std::string* reason);
    Step ExpectBalance(const BotCommand& command, std::string* reason);
    static Step ExpectServer(const BotCommand& command, std::string* reason);
    static engine::GameObject* FindButton(const std::string& name);
    static const engine::Text* ShownText(const std::string& name, std::string* reason);
    Step Screenshot(const BotCommand& command, std::string* reason);
    Step Drag(const BotCommand& command, double elapsed, std::string* reason);
    static Step WaitFor(bool reached, const BotCommand& command, double elapsed, const std::string& what,
                        std::string* reason);

    std::vector<BotCommand> _commands;
    std::filesystem::path _screenshotDir;
    Hooks _hooks;
    std::size_t _current = 0;
    std::optional<double> _startedAt;
    std::optional<engine::Vec2> _dragStart;  // where the drag under way pressed
    State _state = State::Running;
    BotScript::Error _failure;
};
