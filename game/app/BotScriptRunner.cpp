/*
 * Plays a parsed bot script against the running game, a part at each call of Tick. Tick gives the
 * current command to Run, which picks the method for its kind; the answer is Done, Pending (try
 * the same command again at the next call) or Failed, which ends the script with a line and a
 * reason. Between calls the runner remembers the current command, when it was first tried and
 * where a drag began. Objects are looked up by name in the loaded scenes at each try, so no
 * pointer to one is kept from call to call. Whatever the run may lack, such as a database,
 * screenshots or a log, comes in through hooks that can be empty.
 */
#include "game/app/BotScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "game/net/ServerInfo.h"
#include "game/net/TokenFile.h"
#include "game/services/AdsManager.h"
#include "game/services/PushStarter.h"
#include "game/ui/options/ServerChoices.h"
#include "platform/push/LocalPushService.h"

namespace {
using Kind = BotCommand::Kind;

engine::GameObject* FindIn(engine::GameObject& object, const std::string& name,
                           const std::function<bool(engine::GameObject&)>& accept) {
    // An inactive or dying object hides its whole branch, so nothing below it is found either.
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return nullptr;
    // An object with the right name that accept turns down does not end the search: its children
    // and the objects after it are still tried.
    if (object.Name() == name && (!accept || accept(object))) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (engine::GameObject* found = FindIn(object.Child(i), name, accept)) return found;
    }
    return nullptr;
}

// A press at the object's centre reaches it (or one of its children): no
// window or popup lies over it there.
bool TakesPressAtCentre(const engine::GameObject& object) {
    engine::Vec2 centre;
    if (!engine::EventSystem::ScreenCentre(object, centre)) return false;
    const engine::Graphic* hit = engine::EventSystem::Current().Raycast(centre);
    // The topmost graphic is often a child, such as a button's label, so the walk goes up through
    // the parents. If a popup covers the centre, its parents do not lead to the object and the
    // answer is false.
    for (const engine::GameObject* at = hit ? &hit->Owner() : nullptr; at; at = at->Parent()) {
        if (at == &object) return true;
    }
    return false;
}

std::string Seconds(double seconds) {
    // A stream writes 30 as "30", where std::to_string would give "30.000000".
    std::ostringstream text;
    text << seconds;
    return text.str();
}
}  // namespace

BotScriptRunner::BotScriptRunner(std::vector<BotCommand> commands, std::filesystem::path screenshotDir, Hooks hooks)
    : _commands(std::move(commands)), _screenshotDir(std::move(screenshotDir)), _hooks(std::move(hooks)) {}

engine::GameObject* BotScriptRunner::FindActive(const std::string& name,
                                                const std::function<bool(engine::GameObject&)>& accept) {
    engine::GameObject* found = nullptr;
    engine::Engine::Current().Scenes().ForEachLoadedScene([&](const engine::Scene& scene) {
        // The callback cannot stop the walk over the scenes, so the test of found keeps a later
        // scene from replacing the first match.
        for (std::size_t i = 0; i < scene.RootCount() && !found; ++i) found = FindIn(scene.Root(i), name, accept);
    });
    return found;
}

BotScriptRunner::State BotScriptRunner::Tick() {
    // Commands that finish at once run one after another within a single call, until one is
    // pending, fails, or is a click or drag. After a failure or the end, further calls run nothing
    // and return the same state.
    while (_state == State::Running && _current < _commands.size()) {
        const BotCommand& command = _commands[_current];
        const double now = engine::Time::RealtimeSinceStartup();
        // Set at the first try and cleared when the command is done, so elapsed is 0 on the first
        // try and each command has its own clock.
        if (!_startedAt) _startedAt = now;
        std::string reason;
        const Step step = Run(command, now - *_startedAt, &reason);
        if (step == Step::Pending) return _state;
        if (step == Step::Failed) {
            _failure = {command.line, std::move(reason)};
            _state = State::Failed;
            return _state;
        }
        ++_current;
        _startedAt.reset();
        // A click or a drag's release reaches the game in the next frame's input phase.
        if (command.kind == Kind::Click || command.kind == Kind::ClickIf || command.kind == Kind::Drag) return _state;
    }
    // A script whose last command is a click or drag gets here one call later, after the game has
    // had a frame to take the input. An empty script finishes at its first call.
    if (_state == State::Running) _state = State::Finished;
    return _state;
}

BotScriptRunner::Step BotScriptRunner::Run(const BotCommand& command, double elapsed, std::string* reason) {
    switch (command.kind) {
        case Kind::Click:
            return Click(command, reason);
        case Kind::ClickIf:
            // Only a missing button is passed over. One that is found but cannot be clicked still
            // fails the script, as with a plain click.
            return FindButton(command.name) ? Click(command, reason) : Step::Done;
        case Kind::LogText:
            return LogText(command, reason);
        case Kind::Admin:
            return Admin(command, reason);
        case Kind::Advert:
        case Kind::Push:
        case Kind::Type:
            return Acted(command, reason);
        case Kind::ExpectServer:
            return ExpectServer(command, reason);
        case Kind::ExpectBalance:
            return ExpectBalance(command, reason);
        case Kind::Wait:
            // A plain wait cannot time out: reaching its length is its success.
            return elapsed >= command.seconds ? Step::Done : Step::Pending;
        case Kind::WaitScene: {
            const std::string active = engine::Engine::Current().Scenes().ActiveSceneName();
            return WaitFor(active == command.name, command, elapsed,
                           "the scene " + command.name + " (the active scene is '" + active + "')", reason);
        }
        case Kind::WaitObject:
            return WaitFor(FindActive(command.name) != nullptr, command, elapsed, "an active object " + command.name,
                           reason);
        case Kind::WaitIdle:
            // Without an isIdle hook the game counts as idle and the command is done at once.
            return WaitFor(!_hooks.isIdle || _hooks.isIdle(), command, elapsed, "the game to be idle", reason);
        case Kind::ExpectText:
            return ExpectText(command, reason);
        case Kind::Screenshot:
            return Screenshot(command, reason);
        case Kind::Drag:
            return Drag(command, elapsed, reason);
        case Kind::Log:
            if (_hooks.log) _hooks.log(command.text);
            return Step::Done;
    }
    return Step::Done;
}

BotScriptRunner::Step BotScriptRunner::WaitFor(bool reached, const BotCommand& command, double elapsed,
                                               const std::string& what, std::string* reason) {
    // Tested before the time, so a condition that comes true in a late frame still passes. A
    // timeout of 0 means a single look: elapsed 0 is not below 0, so an unmet condition fails
    // right away.
    if (reached) return Step::Done;
    if (elapsed < command.seconds) return Step::Pending;
    *reason = "timed out after " + Seconds(command.seconds) + " s waiting for " + what;
    return Step::Failed;
}

// Of buttons that share a name (a window's over the lobby's), the one a press
// reaches; when none is reached, the first, so that what covers it takes the press.
engine::GameObject* BotScriptRunner::FindButton(const std::string& name) {
    // Other objects may carry the same name; those without a button, or with one that is disabled,
    // are passed over.
    const auto interactable = [](engine::GameObject& candidate) {
        const engine::Button* button = candidate.GetComponent<engine::Button>();
        return button && button->IsInteractable();
    };
    if (engine::GameObject* reached = FindActive(name, [&](engine::GameObject& candidate) {
            return interactable(candidate) && TakesPressAtCentre(candidate);
        }))
        return reached;
    return FindActive(name, interactable);
}

BotScriptRunner::Step BotScriptRunner::Click(const BotCommand& command, std::string* reason) {
    engine::GameObject* object = FindButton(command.name);
    if (!object) {
        *reason = "no active, interactable button named " + command.name;
        return Step::Failed;
    }
    if (!engine::EventSystem::ClickObject(*object)) {
        *reason = "the button " + command.name + " is not on screen";
        return Step::Failed;
    }
    // Done means that the press was sent, not that the game has answered it. A script that depends
    // on the outcome should follow with a wait-* command.
    return Step::Done;
}

// Returns null with the reason filled in, so callers can fail without adding their own. Only the
// first active object of that name is considered, even if a later one has a text. The pointer
// belongs to the scene and is meant for use within the same call.
const engine::Text* BotScriptRunner::ShownText(const std::string& name, std::string* reason) {
    const engine::GameObject* object = FindActive(name);
    if (!object) {
        *reason = "no active object named " + name;
        return nullptr;
    }
    const engine::Text* text = object->GetComponentInChildren<engine::Text>();
    if (!text) *reason = "the object " + name + " shows no text";
    return text;
}

BotScriptRunner::Step BotScriptRunner::LogText(const BotCommand& command, std::string* reason) {
    const engine::Text* text = ShownText(command.name, reason);
    if (!text) return Step::Failed;
    if (_hooks.log) _hooks.log(command.name + "=" + text->text);
    return Step::Done;
}

BotScriptRunner::Step BotScriptRunner::Admin(const BotCommand& command, std::string* reason) {
    if (!_hooks.admin) {
        *reason = "this run has no game server database to run admin commands on";
        return Step::Failed;
    }
    std::vector<std::string> args;
    std::istringstream words(command.text);
    // Words are split at blanks and quotes mean nothing: an argument cannot hold a space.
    for (std::string word; words >> word;) args.push_back(word);
    std::ostringstream out;
    const bool done = _hooks.admin(args, out, reason);
    // Printed before the result is looked at, so the output of a failed command is shown too.
    std::cout << out.str();
    return done ? Step::Done : Step::Failed;
}

// Compares once, without waiting, so a script must first let the shown number settle, for example
// with wait-idle.
BotScriptRunner::Step BotScriptRunner::ExpectBalance(const BotCommand& command, std::string* reason) {
    const engine::Text* text = ShownText(command.name, reason);
    if (!text) return Step::Failed;
    std::ostringstream out;
    if (!_hooks.admin || !_hooks.admin({"show", "latest"}, out, reason)) {
        // When the hook exists but fails, the reason is left as the hook wrote it.
        if (!_hooks.admin) *reason = "this run has no game server database to read the balance from";
        return Step::Failed;
    }
    // With exceptions off, text that is not JSON gives a discarded value. That is no object, so
    // the check below turns it into an ordinary failure.
    const nlohmann::json player = nlohmann::json::parse(out.str(), nullptr, false);
    if (!player.is_object() || !player.contains("balance") || !player["balance"].is_number_integer()) {
        *reason = "the server's record names no balance";
        return Step::Failed;
    }
    const std::int64_t stored = player["balance"].get<std::int64_t>();
    std::string digits;
    // Keeping only the digits drops group separators and currency signs: "$1,250" becomes "1250".
    // Every other digit in the label counts as well, so "1,250.00" becomes "125000" and does not
    // match 1250. A minus sign is lost, so a negative balance cannot match.
    std::copy_if(text->text.begin(), text->text.end(), std::back_inserter(digits),
                 [](unsigned char c) { return std::isdigit(c) != 0; });
    if (digits != std::to_string(stored)) {
        *reason = command.name + " shows '" + text->text + "', the server holds " + std::to_string(stored);
        return Step::Failed;
    }
    return Step::Done;
}

BotScriptRunner::Step BotScriptRunner::Acted(const BotCommand& command, std::string* reason) {
    if (!Act(command, reason)) return Step::Failed;
    // Told only after success, so a listener does not hear of an advert, push or typed text that
    // failed.
    if (_hooks.acted) _hooks.acted(command);
    return Step::Done;
}

// Performs the command without telling the acted hook; Acted adds that.
bool BotScriptRunner::Act(const BotCommand& command, std::string* reason) {
    Step step = Step::Failed;
    switch (command.kind) {
        case Kind::Advert:
            step = Advert(command, reason);
            break;
        case Kind::Push:
            step = Push(command, reason);
            break;
        case Kind::Type:
            step = Type(command, reason);
            break;
        // Clicks, drags and admin commands end here too, although BotScript::Acts counts them as
        // acting: Run sends those to their own methods. The step stays Failed.
        default:
            *reason = "not a command that acts on the game directly";
    }
    return step == Step::Done;
}

BotScriptRunner::Step BotScriptRunner::Advert(const BotCommand& command, std::string* reason) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        *reason = "no advert controller is running";
        return Step::Failed;
    }
    if (command.name == "rewarded") {
        ads->ShowRewarded();
    } else {
        ads->ShowInterstitial();
    }
    return Step::Done;
}

BotScriptRunner::Step BotScriptRunner::Push(const BotCommand& command, std::string* reason) {
    // The cast gives null when there is no service or it is of another type, so one test below
    // covers both.
    auto* push = dynamic_cast<platform::LocalPushService*>(PushStarter::Service());
    const std::optional<platform::PushNotification> notification = platform::LocalPushService::Parse(command.text);
    if (!push || !notification) {
        *reason = "this run's push service takes no notifications from here";
        return Step::Failed;
    }
    push->Deliver(*notification, false);
    return Step::Done;
}

BotScriptRunner::Step BotScriptRunner::Type(const BotCommand& command, std::string* reason) {
    // The filter lets only objects with a usable field through, so the GetComponent below cannot
    // return null.
    engine::GameObject* object = FindActive(command.name, [](engine::GameObject& candidate) {
        const engine::InputField* field = candidate.GetComponent<engine::InputField>();
        return field && field->IsInteractable();
    });
    if (!object) {
        *reason = "no active, interactable text field named " + command.name;
        return Step::Failed;
    }
    object->GetComponent<engine::InputField>()->SetText(command.text);
    return Step::Done;
}

// The tokens must be of the chosen server: a switch deletes the token file, and
// the file stays empty until that server has issued a pair.
BotScriptRunner::Step BotScriptRunner::ExpectServer(const BotCommand& command, std::string* reason) {
    const std::vector<std::string>& choices = ServerChoices::All();
    // Choices count from 0: with three addresses, 0 to 2 are valid.
    if (command.choice >= choices.size()) {
        *reason = "the server switcher offers " + std::to_string(choices.size()) + " addresses, none numbered " +
            std::to_string(command.choice);
        return Step::Failed;
    }
    const std::string& address = choices[command.choice];
    const ServerInfo& info = *ServerInfo::Instance();
    if (info.ServerUrl() != address) {
        *reason = "the game plays against " + info.ServerUrl() + ", not " + address;
        return Step::Failed;
    }
    const std::optional<TokenHolder> tokens = TokenFile(ServerInfo::PATH_TO_TOKEN()).Load();
    // The pointer test must stand before tokens is read. The address inside the file is compared
    // as well, so a pair issued by another server does not pass. Nothing is waited for: a script
    // that has just switched servers should wait before this command.
    if (!info.IsInit() || !tokens || tokens->AddressServer != info.TokenAddress()) {
        *reason = "the game holds no tokens of " + address;
        return Step::Failed;
    }
    return Step::Done;
}

BotScriptRunner::Step BotScriptRunner::ExpectText(const BotCommand& command, std::string* reason) {
    const engine::Text* text = ShownText(command.name, reason);
    if (!text) return Step::Failed;
    // The pattern may match anywhere in the text: "5" is found in "150", while "^5$" is not.
    // Compiling throws on a bad pattern, which BotScript::Parse rules out for commands it has
    // read.
    if (!std::regex_search(text->text, std::regex(command.text))) {
        *reason = command.name + " shows '" + text->text + "', which does not match /" + command.text + "/";
        return Step::Failed;
    }
    return Step::Done;
}

BotScriptRunner::Step BotScriptRunner::Screenshot(const BotCommand& command, std::string* reason) {
    if (!_hooks.screenshot) {
        *reason = "this run takes no screenshots";
        return Step::Failed;
    }
    // Without a folder the name is taken relative to the working directory. An absolute name
    // replaces the folder, as the path operator / does.
    const std::filesystem::path file =
        _screenshotDir.empty() ? std::filesystem::path(command.name) : _screenshotDir / command.name;
    return _hooks.screenshot(file, reason) ? Step::Done : Step::Failed;
}

BotScriptRunner::Step BotScriptRunner::Drag(const BotCommand& command, double elapsed, std::string* reason) {
    // The first try presses and returns Pending, so the press and the release fall in different
    // calls even for a drag of 0 seconds. The start point is kept because the object may move
    // along with the pointer or vanish during the drag.
    if (!_dragStart) {
        const engine::GameObject* object = FindActive(command.name);
        engine::Vec2 centre;
        if (!object || !engine::EventSystem::ScreenCentre(*object, centre)) {
            *reason = "no active object named " + command.name + " on screen";
            return Step::Failed;
        }
        _dragStart = centre;
        engine::Input::InjectPointerDown(centre);
        return Step::Pending;
    }
    const engine::Vec2 delta{static_cast<float>(command.dx), static_cast<float>(command.dy)};
    // The part of the way covered so far: 0.05 s into a drag of 0.2 s gives 0.25, so a DX of 100
    // stands at 25 pixels. The cap at 1 makes a late frame end exactly at the target, and a length
    // of 0 goes there in one move.
    const double share = command.seconds > 0 ? std::min(1.0, elapsed / command.seconds) : 1.0;
    const engine::Vec2 at = *_dragStart + delta * static_cast<float>(share);
    engine::Input::InjectPointerMove(at);
    if (share < 1) return Step::Pending;
    engine::Input::InjectPointerUp(at);
    // Without this the next drag would skip its press and go on from the old start point.
    _dragStart.reset();
    return Step::Done;
}
