#include "game/app/ClientApp.h"
#include "game/services/PushStarter.h"
#include "game/ui/options/ServerChoices.h"
#include "platform/push/LocalPushService.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/FontLibrary.h"
#include "engine/time/RealClock.h"
#include "engine/time/Time.h"
#include "engine/time/VirtualClock.h"
#include "game/app/BotScriptRunner.h"
#include "game/app/ClientPaths.h"
#include "game/app/EmbeddedServer.h"
#include "game/app/GameBoot.h"
#include "game/audio/GameSounds.h"
#include "game/net/ServerInfo.h"
#include "game/scenes/StartSceneBuilder.h"
#include "game/slots/core/Slots.h"
#include "game/startup/SceneController.h"
#include "game/ui/ToolBox.h"
#include "game/ui/UIRoot.h"
#include "game/ui/widgets/ScreenShape.h"

namespace {
// Frames are drawn at half the design canvas unless --window says otherwise:
// a quarter of the pixels to fill each headless frame, and screenshots of
// 540 x 960 are plenty to look at.
constexpr engine::Vec2 DEFAULT_WINDOW{540, 960};
constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr const char* PRODUCT_NAME = "Slots";
// The folder name of the game's data under the user's data home.
constexpr const char* DATA_FOLDER_NAME = "slots";
// Tests and unusual installs point the game at the DejaVu fonts this way.
constexpr const char* FONT_FOLDER_VARIABLE = "SLOTS_FONT_DIR";
}  // namespace

ClientApp::ClientApp(CommandLine commandLine, std::filesystem::path executable)
    : _commandLine(std::move(commandLine)), _executable(std::move(executable)) {}

ClientApp::~ClientApp() {
    _script.reset();
    _engine.reset();
    GameBoot::Reset();
    _server.reset();
}

int ClientApp::Run() {
    std::string failure;
    if (!Prepare(&failure)) {
        std::cerr << "slots: " << failure << std::endl;
        return EXIT_CANNOT_RUN;
    }
    while (true) {
        if (const std::optional<int> code = Frame()) return *code;
        WaitForNextFrame();
    }
}

void ClientApp::WaitForNextFrame() {
    const auto now = std::chrono::steady_clock::now();
    if (_commandLine.fast || !_startSceneShown) {
        _nextFrame = now;
        return;
    }
    _nextFrame +=
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
    // The frame's requests go out now rather than at the next frame's poll,
    // so that an answer the server gives at once is in by then; after a slow
    // frame they are at least sent.
    if (_nextFrame > now) {
        _engine->Http().MoveOnUntil(_nextFrame);
        std::this_thread::sleep_until(_nextFrame);
    } else {
        _engine->Http().MoveOnUntil(now);
        _nextFrame = now;  // a slow frame does not make the next ones rush
    }
}

std::optional<int> ClientApp::Frame() {
    if (!AdoptEmbeddedServer()) {
        std::cerr << "slots: " << _failure << std::endl;
        return EXIT_CANNOT_RUN;
    }
    // Opening the output costs the main thread a little: the player sees the
    // start scene first. The sounds are synthesised beside the frames and
    // nothing plays before the start-up's end.
    if (_startSceneShown && !_audioOpened) {
        _audioOpened = true;
        _engine->GetAudio().Open(_commandLine.headless,
                                 &GameSounds::Library);  // without sound the game plays on; logged
    }
    const bool drawsStartScene = _engine->Scenes().ActiveSceneName() == StartSceneBuilder::NAME;
    _engine->Step();
    _startSceneShown = _startSceneShown || drawsStartScene;
    return ExitCodeAfterFrame();
}

bool ClientApp::Prepare(std::string* failure) {
    const bool prepared = PrepareParts();
    if (!prepared) *failure = _failure;
    return prepared;
}

bool ClientApp::PrepareParts() {
    // Without a display SDL would fall back to its off-screen driver and the
    // game would run unseen. SDL_VIDEODRIVER is a deliberate choice (a
    // console driver, say) and is left to SDL.
    if (!_commandLine.headless && !engine::Application::HasDisplay() && !std::getenv("SDL_VIDEODRIVER")) {
        _failure = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set): --headless runs "
                   "without one";
        return false;
    }
    const std::optional<std::filesystem::path> root = ClientPaths::FindRoot(_executable);
    if (!root) {
        _failure =
            "cannot find the game's assets/ and config/ next to " + _executable.string() + " or in the current folder";
        return false;
    }
    _root = *root;
    if (const char* fonts = std::getenv(FONT_FOLDER_VARIABLE)) engine::FontLibrary::SetSearchFolder(fonts);
    std::string error;
    const std::filesystem::path dataDir =
        _commandLine.dataDir.value_or(engine::DataFolder::DefaultPath(DATA_FOLDER_NAME));
    if (!engine::DataFolder::Use(dataDir, &error)) {
        _failure = "cannot use the data folder " + dataDir.string() + ": " + error;
        return false;
    }
    return LoadScript() && ChooseServer() && MakeEngine();
}

bool ClientApp::LoadScript() {
    if (!_commandLine.script) return true;
    BotScript::Error error;
    std::optional<std::vector<BotCommand>> commands = BotScript::Load(_commandLine.script->string(), &error);
    if (!commands) {
        _failure = _commandLine.script->string() + (error.line > 0 ? ":" + std::to_string(error.line) : "") + ": " +
            error.reason;
        return false;
    }
    BotScriptRunner::Hooks hooks;
    hooks.isIdle = [this] { return IsIdle(); };
    hooks.screenshot = [this](const std::filesystem::path& file, std::string* reason) {
        return Screenshot(file, reason);
    };
    hooks.log = [](const std::string& text) { std::cout << text << std::endl; };
    hooks.admin = [this](const std::vector<std::string>& args, std::string* reason) {
        // After the server switcher chose another server, the embedded database is no longer the one played.
        const std::string& inUse = ServerInfo::Instance()->ServerUrl();
        if (_server && inUse == _serverUrl) return _server->Admin(args, reason);
        *reason = "admin runs on the embedded server's database; this run plays against " + inUse;
        return false;
    };
    _script = std::make_unique<BotScriptRunner>(std::move(*commands), _commandLine.screenshotDir.value_or(""),
                                                std::move(hooks));
    return true;
}

bool ClientApp::ChooseServer() {
    std::string error;
    const std::filesystem::path settingsFile = _commandLine.settings.value_or(ClientPaths::ClientSettings(_root));
    std::optional<Settings> settings = Settings::Load(settingsFile, &error);
    if (!settings) {
        _failure = "cannot read the settings " + settingsFile.string() + ": " + error;
        return false;
    }
    if (_commandLine.server) {
        _serverUrl = *_commandLine.server;
    } else if (!settings->IsEmbedded()) {
        _serverUrl = settings->serverUrl;
    } else {
        // Its address comes once it serves (AdoptEmbeddedServer); the session's calls wait for it.
        _server = std::make_unique<EmbeddedServer>();
        _server->StartInBackground(
            {ClientPaths::ServerSettings(_root), ClientPaths::Models(_root), engine::DataFolder::Path()},
            _commandLine.seed);
    }
    if (_commandLine.socialUser) settings->socialUser = *_commandLine.socialUser;
    settings->devServers.insert(settings->devServers.end(), _commandLine.devServers.begin(),
                                _commandLine.devServers.end());
    _boot = {std::move(*settings), _serverUrl, ClientPaths::Assets(_root), _commandLine.seed};
    return true;
}

bool ClientApp::MakeEngine() {
    std::unique_ptr<engine::Clock> clock;
    if (_commandLine.fast) {
        clock = std::make_unique<engine::VirtualClock>();
    } else {
        clock = std::make_unique<engine::RealClock>();
    }
    _engine = std::make_unique<engine::Engine>(std::move(clock));
    engine::Application::SetHeadless(_commandLine.headless);
    const engine::Vec2 window = _commandLine.window.value_or(DEFAULT_WINDOW);
    const engine::Vec2 canvas = ScreenShape::CanvasFor(window);
    engine::WindowOptions windowed;
    windowed.title = PRODUCT_NAME;
    windowed.width = static_cast<int>(window.x);
    windowed.height = static_cast<int>(window.y);
    std::unique_ptr<engine::Renderer> renderer = _commandLine.headless
        ? engine::Renderer::CreateHeadless(canvas, window)
        : engine::Renderer::CreateWindowed(windowed, canvas);
    if (!renderer) {
        _failure = _commandLine.headless ? "cannot make the off-screen renderer"
                                         : "cannot open a window (is there a display? --headless runs without one)";
        return false;
    }
    _engine->SetCanvasSize(canvas);
    // A headless run on the virtual clock draws only for its screenshots.
    renderer->drawsEveryFrame = !(_commandLine.headless && _commandLine.fast);
    _engine->AttachRenderer(std::move(renderer));
    GameBoot::Start(*_engine, _boot);
    if (_commandLine.development) engine::Application::SetDebugBuild(*_commandLine.development);
    DeliverStartingPush();
    return true;
}

// The notification waits in the push service until the game has registered.
void ClientApp::DeliverStartingPush() const {
    if (!_commandLine.push) return;
    auto* push = dynamic_cast<platform::LocalPushService*>(PushStarter::Service());
    const std::optional<platform::PushNotification> notification =
        platform::LocalPushService::Parse(*_commandLine.push);
    if (push && notification) push->Deliver(*notification, true);
}

bool ClientApp::AdoptEmbeddedServer() {
    if (!_server) return true;
    const bool adopted = !_serverUrl.empty();
    ServerInfo& info = *ServerInfo::Instance();
    // On the virtual clock the server is taken up only in the frame after the
    // session first asked for it, waiting for the whole start if need be, so
    // that a run's frames do not depend on how soon the server was up.
    if (!adopted && _commandLine.fast && !info.WaitsForAddress()) return true;
    // Its machines are still being made when it begins to listen, and may yet fail.
    const std::optional<bool> started = _server->BackgroundStart(!adopted && _commandLine.fast, &_failure);
    if (!started) return true;  // still starting
    if (!*started) return false;
    if (adopted) return true;
    _serverUrl = _server->BaseUrl();
    ServerChoices::Add(_serverUrl);
    info.SetAddress(_serverUrl, _boot.settings.ConnectivityCheckUrlFor(_serverUrl));
    return true;
}

std::optional<int> ClientApp::ExitCodeAfterFrame() {
    if (_script) {
        const BotScriptRunner::State state = _script->Tick();
        if (state == BotScriptRunner::State::Finished) return 0;
        if (state == BotScriptRunner::State::Failed) {
            std::cerr << _commandLine.script->string() << ":" << _script->Failure().line << ": "
                      << _script->Failure().reason << std::endl;
            return EXIT_SCRIPT_FAILED;
        }
    }
    if (engine::Application::IsQuitRequested()) return 0;
    if (_commandLine.exitAfter && engine::Time::RealtimeSinceStartup() >= *_commandLine.exitAfter) return 0;
    return std::nullopt;
}

bool ClientApp::IsIdle() {
    // A scene is given its first frame (its Start calls, the requests they send) before it can be idle.
    const std::string scene = _engine->Scenes().ActiveSceneName();
    if (scene != _idleScene) {
        _idleScene = scene;
        _idleSceneFrame = engine::Time::FrameCount();
        return false;
    }
    if (scene == StartSceneBuilder::NAME || engine::Time::FrameCount() <= _idleSceneFrame + 1) return false;
    if (_engine->Http().InFlight() > 0) return false;
    const auto* controller = _engine->Scenes().FindObjectOfType<SceneController>();
    if (controller && controller->IsLoading()) return false;
    const auto* root = dynamic_cast<const UIRoot*>(ToolBox::UI);
    if (root && root->QueuePopups().Count() > 0) return false;
    const Slots* machine = Slots::Instance();
    return !machine || machine->AtRest();
}

bool ClientApp::Screenshot(const std::filesystem::path& file, std::string* reason) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        *reason = "cannot make the folder " + file.parent_path().string() + ": " + error.message();
        return false;
    }
    if (!_engine->GetRenderer()->Screenshot(file.string())) {
        *reason = "cannot write the screenshot " + file.string();
        return false;
    }
    return true;
}
