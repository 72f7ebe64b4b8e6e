/*
 * Runs the Slots client from checked command line to exit code, in one of three modes: plain play,
 * play that is recorded, or the replay of a record. Preparation settles the options, data folder,
 * script, settings and server before it builds the engine, because the later steps read what the
 * earlier ones left in members. After that each frame takes up server addresses, steps the engine,
 * and then lets the script, recorder or replayer look at the result. Recorder and replayer are
 * never both present, and the engine's clock, input and network doors hold plain pointers to
 * whichever exists. That is why the engine must be destroyed before them.
 */
#include "game/app/ClientApp.h"
#include "game/services/PushStarter.h"
#include "game/ui/options/ServerChoices.h"
#include "platform/push/LocalPushService.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrivateFile.h"
#include "engine/text/FontLibrary.h"
#include "engine/time/RealClock.h"
#include "engine/time/RecordingClock.h"
#include "engine/time/Time.h"
#include "engine/time/VirtualClock.h"
#include "game/app/BotScriptRunner.h"
#include "game/app/ClientPaths.h"
#include "game/app/EmbeddedServer.h"
#include "game/app/GameBoot.h"
#include "game/app/replay/ActionRecord.h"
#include "game/app/replay/GameState.h"
#include "game/app/replay/RecordSecrets.h"
#include "game/app/replay/ReplayDataFolder.h"
#include "game/app/replay/SessionRecorder.h"
#include "game/app/replay/SessionRecordings.h"
#include "game/app/replay/SessionReplayer.h"
#include "game/audio/GameSounds.h"
#include "game/net/ServerInfo.h"
#include "game/net/TokenFile.h"
#include "game/net/UtcTime.h"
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
// About 16.7 ms, the distance between frame deadlines when WaitForNextFrame paces the run.
constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr const char* PRODUCT_NAME = "Slots";
// The folder name of the game's data under the user's data home.
constexpr const char* DATA_FOLDER_NAME = "slots";
// Tests and unusual installs point the game at the DejaVu fonts this way.
constexpr const char* FONT_FOLDER_VARIABLE = "SLOTS_FONT_DIR";
}  // namespace

// Only stores its arguments. The work that can fail is left to Prepare, which can report a reason.
ClientApp::ClientApp(CommandLine commandLine, std::filesystem::path executable)
    : _commandLine(std::move(commandLine)), _executable(std::move(executable)) {}

// The order matters. The final hash needs the engine alive, and the script goes before the engine
// because its hooks reach into it. The recorder and replayer go after the engine and the transport
// door, both of which hold raw pointers to them.
ClientApp::~ClientApp() {
    if (_recorder && _engine) _recorder->Finish(CurrentHash());
    _script.reset();
    _engine.reset();
    GameBoot::Reset();
    ServerInfo::SetTransportDoor({});
    _server.reset();
    _recorder.reset();
    _replayer.reset();
    std::error_code ignored;
    // _replayFolder is set only when LoadReplay made a temporary folder, so a data folder named on
    // the command line is never deleted here.
    if (!_replayFolder.empty()) std::filesystem::remove_all(_replayFolder, ignored);
}

// Returns EXIT_CANNOT_RUN when preparation fails; otherwise it loops until Frame yields an exit
// code. The wait comes after the frame, so the last frame is not followed by one.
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
    // In a replay _commandLine.fast is the recorded run's option, so it is not consulted: a run
    // recorded under --fast is still shown at normal speed in a window, and only a headless replay
    // runs unpaced.
    const bool unpaced = _replayer ? _commandLine.headless : _commandLine.fast;
    if (unpaced || !_startSceneShown) {
        // Keeps the deadline at the present while no pacing applies, so the first paced frame is
        // measured from now and not from a stale time.
        _nextFrame = now;
        return;
    }
    // The deadline advances from the previous deadline, not from now, so small delays do not add
    // up. With a deadline of 100 ms the next is about 116.7 ms: at 105 ms the code waits some 11.7
    // ms, while at 130 ms it does not wait and the deadline moves to 130.
    _nextFrame +=
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
    // The frame's requests go out now rather than at the next frame's poll,
    // so that an answer the server gives at once is in by then; after a slow
    // frame they are at least sent.
    if (_nextFrame > now) {
        _engine->Http().MoveOnUntil(_nextFrame);
        // Sleeps through whatever MoveOnUntil left of the time; it returns at once if the deadline
        // has passed.
        std::this_thread::sleep_until(_nextFrame);
    } else {
        _engine->Http().MoveOnUntil(now);
        _nextFrame = now;  // a slow frame does not make the next ones rush
    }
}

// Returns an exit code to end the run, or nothing to go on. Addresses are taken up before the
// engine's step, so the session can use them within the same frame.
std::optional<int> ClientApp::Frame() {
    if (!AdoptEmbeddedServer()) {
        std::cerr << "slots: " << _failure << std::endl;
        return EXIT_CANNOT_RUN;
    }
    // Opening the output costs the main thread a little: the player sees the
    // start scene first. The sounds are synthesised beside the frames and
    // nothing plays before the start-up's end.
    if (_startSceneShown && !_audioOpened) {
        // Set before the attempt, so the output is opened once even if opening fails.
        _audioOpened = true;
        _engine->GetAudio().Open(_commandLine.headless,
                                 &GameSounds::Library);  // without sound the game plays on; logged
    }
    TakeRecordedAddresses();
    // Read before the step, since the step may switch scenes. The flag below is raised only after
    // a step that began in the start scene, so audio opens in a later frame at the earliest.
    const bool drawsStartScene = _engine->Scenes().ActiveSceneName() == StartSceneBuilder::NAME;
    _engine->Step();
    _startSceneShown = _startSceneShown || drawsStartScene;
    // A replay has its own rules for ending and never reaches ExitCodeAfterFrame, so exitAfter
    // does not apply to it.
    if (_replayer) return ReplayAfterFrame();
    const std::optional<int> exitCode = ExitCodeAfterFrame();
    // Must follow ExitCodeAfterFrame: the script's tick there may report actions to the recorder,
    // and they have to be in before EndFrame closes the frame.
    RecordAfterFrame(exitCode);
    return exitCode;
}

bool ClientApp::Prepare(std::string* failure) {
    const bool prepared = PrepareParts();
    if (!prepared) *failure = _failure;
    return prepared;
}

// Does the preparation in dependency order and leaves the reason in _failure at the first step
// that fails. LoadReplay comes before the data folder is chosen because it replaces _commandLine,
// including dataDir.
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
    if (_commandLine.replay && !LoadReplay()) return false;
    std::string error;
    const std::filesystem::path dataDir =
        _commandLine.dataDir.value_or(engine::DataFolder::DefaultPath(DATA_FOLDER_NAME));
    if (!engine::DataFolder::Use(dataDir, &error)) {
        _failure = "cannot use the data folder " + dataDir.string() + ": " + error;
        return false;
    }
    if (_replayer && !SeedReplayData()) return false;
    // The script is loaded once _replayer is known, since a replay restricts its commands.
    // ChooseServer fills _boot and may create the recorder, and MakeEngine needs both.
    return LoadScript() && ChooseServer() && MakeEngine();
}

// Replaces _commandLine with the recorded run's options and creates the replayer. Members set here
// steer the later steps: with _replayer present, settings come from the record and no server or
// recorder is started.
bool ClientApp::LoadReplay() {
    std::string error;
    std::optional<RecordedSession> session = RecordedSession::Load(*_commandLine.replay, &error);
    if (!session) {
        _failure = "cannot replay " + _commandLine.replay->string() + ": " + error;
        return false;
    }
    std::optional<CommandLine> recorded = CommandLine::Parse(session->header.arguments, &error);
    if (!recorded) {
        _failure = "cannot replay " + _commandLine.replay->string() + ": its command line: " + error;
        return false;
    }
    // The recorded run's options, with this run's way of showing it.
    recorded->replay = _commandLine.replay;
    // These come from the present run even when unset, so a script or screenshot option in the
    // record does not carry over.
    recorded->script = _commandLine.script;
    recorded->headless = _commandLine.headless;
    recorded->screenshotDir = _commandLine.screenshotDir;
    recorded->screenshotAt = _commandLine.screenshotAt;
    recorded->dataDir = _commandLine.dataDir;
    if (!recorded->dataDir) {
        // Without a data folder of its own the replay gets a fresh temporary one, so it does not
        // touch the player's default folder. mkdtemp overwrites the XXXXXX in place, hence the
        // writable string.
        std::string folder = (std::filesystem::temp_directory_path() / "slots-replay-XXXXXX").string();
        if (!::mkdtemp(folder.data())) {
            _failure = "cannot make a data folder for the replay in " + std::filesystem::temp_directory_path().string();
            return false;
        }
        _replayFolder = folder;
        recorded->dataDir = _replayFolder;
    }
    // The checks above return before this point, so a failed load leaves _commandLine as it was
    // for the error messages.
    _commandLine = std::move(*recorded);
    _replayer = std::make_unique<SessionReplayer>(std::move(*session));
    return true;
}

bool ClientApp::SeedReplayData() {
    std::string error;
    if (ReplayDataFolder::Seed(_replayer->Session().header, &error)) return true;
    _failure = "cannot replay " + _commandLine.replay->string() + ": " + error;
    return false;
}

// Without a script this succeeds and leaves _script null, which the frame code takes as nothing to
// run or check.
bool ClientApp::LoadScript() {
    if (!_commandLine.script) return true;
    BotScript::Error error;
    std::optional<std::vector<BotCommand>> commands = BotScript::Load(_commandLine.script->string(), &error);
    if (commands && _replayer) {
        const auto acting = std::find_if(commands->begin(), commands->end(),
                                         [](const BotCommand& command) { return BotScript::Acts(command.kind); });
        if (acting != commands->end()) {
            error = {acting->line, "a replay takes its input from the record: its script may only wait and check"};
            commands.reset();
        }
    }
    if (!commands) {
        _failure = _commandLine.script->string() + (error.line > 0 ? ":" + std::to_string(error.line) : "") + ": " +
            error.reason;
        return false;
    }
    // The hooks capture this and look up _server and _recorder when called, not now: ChooseServer
    // creates them only after the script is loaded.
    BotScriptRunner::Hooks hooks;
    hooks.isIdle = [this] { return IsIdle(); };
    hooks.screenshot = [this](const std::filesystem::path& file, std::string* reason) {
        return Screenshot(file, reason);
    };
    hooks.log = [](const std::string& text) { std::cout << text << std::endl; };
    hooks.admin = [this](const std::vector<std::string>& args, std::ostream& out, std::string* reason) {
        // After the server switcher chose another server, the embedded database is no longer the one played.
        const std::string& inUse = ServerInfo::Instance()->ServerUrl();
        if (_server && inUse == _serverUrl) return _server->Admin(args, out, reason);
        *reason = "admin runs on the embedded server's database; this run plays against " + inUse;
        return false;
    };
    hooks.acted = [this](const BotCommand& command) {
        if (_recorder) _recorder->Action(ActionRecord::Write(command));
    };
    _script = std::make_unique<BotScriptRunner>(std::move(*commands), _commandLine.screenshotDir.value_or(""),
                                                std::move(hooks));
    return true;
}

// Picks the server by precedence: the command line's address, then the settings' address, then an
// embedded server. A replay that reaches the last case starts none, and its addresses come from
// the record.
bool ClientApp::ChooseServer() {
    std::string error;
    const std::filesystem::path settingsFile = _commandLine.settings.value_or(ClientPaths::ClientSettings(_root));
    const std::optional<std::string> text = SettingsText(settingsFile);
    if (!text) return false;
    std::optional<Settings> settings = Settings::Parse(*text, &error);
    if (!settings) {
        _failure = "cannot read the settings " + settingsFile.string() + ": " + error;
        return false;
    }
    // Has to come before the server starts and _boot is filled, because recording may pick a seed
    // and both take _commandLine.seed.
    if (!StartRecording(*text, settings->recordSessions)) return false;
    if (_commandLine.server) {
        _serverUrl = *_commandLine.server;
    } else if (!settings->IsEmbedded()) {
        _serverUrl = settings->serverUrl;
    } else if (!_replayer) {
        // Its address comes once it serves (AdoptEmbeddedServer); the session's calls wait for it.
        _server = std::make_unique<EmbeddedServer>();
        _server->StartInBackground(
            {ClientPaths::ServerSettings(_root), ClientPaths::Models(_root), engine::DataFolder::Path()},
            _commandLine.seed);
    }
    if (_commandLine.socialUser) settings->socialUser = *_commandLine.socialUser;
    settings->devServers.insert(settings->devServers.end(), _commandLine.devServers.begin(),
                                _commandLine.devServers.end());
    // For an embedded server _serverUrl is still empty here; AdoptEmbeddedServer supplies it
    // later.
    _boot = {std::move(*settings), _serverUrl, ClientPaths::Assets(_root), _commandLine.seed};
    return true;
}

// A replay uses the settings text kept in its record, so later edits to the settings file do not
// change it.
std::optional<std::string> ClientApp::SettingsText(const std::filesystem::path& settingsFile) {
    if (_replayer) return _replayer->Session().header.settings;
    std::string error;
    std::optional<std::string> text = engine::PrivateFile::Read(settingsFile, &error);
    if (!text) _failure = "cannot read the settings " + settingsFile.string() + ": " + error;
    return text;
}

// Returns true without a recorder when this is a replay or when neither the command line nor the
// settings ask for a record. False means a record was wanted but could not be made, which stops
// the run.
bool ClientApp::StartRecording(const std::string& settingsText, bool recordSessions) {
    if (_replayer || (!_commandLine.record && !recordSessions)) return true;
    std::string error;
    std::optional<std::filesystem::path> file = _commandLine.record;
    if (!file) file = SessionRecordings::NextFile(engine::DataFolder::Path(), UtcTime::SystemNow(), &error);
    if (!file) {
        _failure = "cannot keep the session's record: " + error;
        return false;
    }
    // A run without --seed still replays: its chance is seeded, and the seed kept.
    if (!_commandLine.seed) _commandLine.seed = std::random_device{}();
    SessionHeader header;
    header.version = SLOTS_VERSION;
    header.arguments = _commandLine.ReplayArguments();
    // Adds the seed only if the arguments do not carry one already, so a chosen seed of 7 is
    // stored once as "--seed=7".
    if (std::none_of(header.arguments.begin(), header.arguments.end(),
                     [](const std::string& option) { return option.starts_with("--seed="); })) {
        header.arguments.push_back("--seed=" + std::to_string(*_commandLine.seed));
    }
    // The header gets the result of RecordSecrets, not the text as read.
    header.settings = RecordSecrets::SettingsText(settingsText);
    // Read before the game boots, so the record holds the preferences the session began with. No
    // error is asked for here: failing to read them does not stop the recording.
    header.preferences = engine::PrivateFile::Read(engine::DataFolder::File("preferences.json"));
    if (const std::optional<TokenHolder> tokens = TokenFile(ServerInfo::PATH_TO_TOKEN()).Load()) {
        // Takes the server address and each token's valid member, not the token holder itself.
        header.tokens =
            SessionHeader::Tokens{tokens->AddressServer, tokens->workToken.valid, tokens->refreshToken.valid};
    }
    _recorder = SessionRecorder::Create(*file, header, &error);
    if (!_recorder) {
        _failure = "cannot write the session's record " + file->string() + ": " + error;
        return false;
    }
    return true;
}

// A replay gets its clock from the replayer. Otherwise the virtual or real clock is used as it is,
// or wrapped so that its readings also reach the recorder. The callback holds a raw pointer, so
// the recorder must outlive the engine that owns this clock.
std::unique_ptr<engine::Clock> ClientApp::MakeClock() {
    if (_replayer) return _replayer->MakeClock();
    std::unique_ptr<engine::Clock> clock;
    if (_commandLine.fast) {
        clock = std::make_unique<engine::VirtualClock>();
    } else {
        clock = std::make_unique<engine::RealClock>();
    }
    if (!_recorder) return clock;
    return std::make_unique<engine::RecordingClock>(
        std::move(clock), [recorder = _recorder.get()](double seconds, double now) { recorder->Frame(seconds, now); });
}

// Called once the engine exists but before GameBoot::Start, so that the game's first input and
// requests already pass through the doors. At most one branch applies, since StartRecording makes
// no recorder during a replay.
void ClientApp::OpenDoors() {
    if (_recorder) {
        SessionRecorder* recorder = _recorder.get();
        _engine->GetInput().SetDoor(recorder);
        ServerInfo::SetTransportDoor(
            [recorder](std::unique_ptr<IHttpTransport> network) { return recorder->Wrap(std::move(network)); });
        recorder->RecordWallClock();
    }
    if (_replayer) {
        SessionReplayer* replayer = _replayer.get();
        _engine->GetInput().SetDoor(replayer);
        // Nothing of a replay reaches the network.
        ServerInfo::SetTransportDoor([replayer](std::unique_ptr<IHttpTransport>) { return replayer->MakeTransport(); });
        _engine->SetNetworkDoor([replayer] { replayer->Deliver(engine::Time::FrameCount()); });
        replayer->ReplayWallClock();
    }
}

// Does for a replay what AdoptEmbeddedServer does when recording, at the same point before the
// engine's step, with the addresses kept in the record.
void ClientApp::TakeRecordedAddresses() {
    if (!_replayer) return;
    for (const RecordedSession::Address& address : _replayer->AddressesAfter(engine::Time::FrameCount())) {
        ServerChoices::Add(address.serverUrl);
        ServerInfo::Instance()->SetAddress(address.serverUrl, address.connectivityCheckUrl);
    }
}

// The recorder's checkpoints and the replayer's checks both use this one hash, which is what makes
// them comparable. It needs a live engine.
StateHash ClientApp::CurrentHash() { return GameState::Observe(*_engine).Hash(); }

// Follows the order of a recorded frame: actions first, then the hash, because while recording the
// script acts before the checkpoint is taken. Swapping them would make a faithful replay look
// different.
std::optional<int> ClientApp::ReplayAfterFrame() {
    const std::uint64_t frame = engine::Time::FrameCount();
    for (const nlohmann::json& action : _replayer->ActionsAfter(frame)) {
        const std::optional<BotCommand> command = ActionRecord::Read(action);
        // Preset for an action that cannot be read; when Act fails, it is given the same string
        // for its own reason.
        std::string reason = "an action this build does not know: " + action.dump();
        if (!command || !BotScriptRunner::Act(*command, &reason)) _replayer->Differs(frame, reason);
    }
    // A check script judges the replayed run instead of the hashes: the run
    // it checks is meant to differ from the one recorded once the fault is fixed.
    if (!_script && _replayer->HashDue(frame)) _replayer->Check(frame, CurrentHash());
    if (std::find(_commandLine.screenshotAt.begin(), _commandLine.screenshotAt.end(), frame) !=
        _commandLine.screenshotAt.end()) {
        // For frame 120 this writes frame-120.png, in the current folder if no screenshot folder
        // was given. A failure is only printed and the replay goes on.
        std::string reason;
        const std::filesystem::path file =
            _commandLine.screenshotDir.value_or(".") / ("frame-" + std::to_string(frame) + ".png");
        if (!Screenshot(file, &reason)) std::cerr << "slots: " << reason << std::endl;
    }
    // No script counts as finished. A script that finishes early does not end the replay, which
    // runs on to the end of the record.
    const BotScriptRunner::State checks = _script ? _script->Tick() : BotScriptRunner::State::Finished;
    if (checks == BotScriptRunner::State::Failed) return ScriptFailed();
    if (const std::optional<std::string>& difference = _replayer->Difference()) {
        std::cerr << "replay: " << *difference << std::endl;
        return EXIT_REPLAY_DIFFERS;
    }
    if (!_replayer->Ended(frame) && !engine::Application::IsQuitRequested()) return std::nullopt;
    // Checks still waiting when the run ends have proved nothing, so this is reported as a
    // difference and not as success.
    if (checks == BotScriptRunner::State::Running) {
        std::cerr << _commandLine.script->string() << ": the record ends at frame " << frame
                  << " before the script does" << std::endl;
        return EXIT_REPLAY_DIFFERS;
    }
    return 0;
}

// Closes the frame in the record. The checkpoint goes before EndFrame so that it belongs to the
// frame just run; on exit, Finish with the final hash takes the place of both.
void ClientApp::RecordAfterFrame(const std::optional<int>& exitCode) {
    if (!_recorder) return;
    if (exitCode) {
        _recorder->Finish(CurrentHash());
        return;
    }
    if (_recorder->HashDue()) _recorder->Checkpoint(CurrentHash());
    _recorder->EndFrame();
}

// Builds the engine around the clock, then opens the doors, attaches the renderer and boots the
// game last, so the game starts with its canvas, renderer and doors in place.
bool ClientApp::MakeEngine() {
    _engine = std::make_unique<engine::Engine>(MakeClock());
    OpenDoors();
    // The cast gives both branches a common type. With neither recorder nor replayer the result is
    // null.
    _boot.platformTap = _recorder ? static_cast<PlatformTap*>(_recorder.get()) : _replayer.get();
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
    renderer->drawsEveryFrame = !(_commandLine.headless && (_commandLine.fast || _replayer));
    _engine->AttachRenderer(std::move(renderer));
    GameBoot::Start(*_engine, _boot);
    if (_commandLine.development) engine::Application::SetDebugBuild(*_commandLine.development);
    DeliverStartingPush();
    return true;
}

// The notification waits in the push service until the game has registered.
void ClientApp::DeliverStartingPush() const {
    if (!_commandLine.push) return;
    // The cast yields null if the service is of another kind or absent. In that case, or if the
    // text does not parse, nothing is delivered and the start goes on.
    auto* push = dynamic_cast<platform::LocalPushService*>(PushStarter::Service());
    const std::optional<platform::PushNotification> notification =
        platform::LocalPushService::Parse(*_commandLine.push);
    if (push && notification) push->Deliver(*notification, true);
}

// Called before each step. True means the run can go on, even if the server is not up yet; false
// means it failed, with the reason in _failure.
bool ClientApp::AdoptEmbeddedServer() {
    if (!_server) return true;
    // A non-empty _serverUrl marks the server as adopted: _server is created only when no other
    // address was chosen. Later frames still ask BackgroundStart, so a late failure ends the run
    // too.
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
    const std::string connectivityCheckUrl = _boot.settings.ConnectivityCheckUrlFor(_serverUrl);
    // Both addresses are recorded, so a replay can hand them to the session without an embedded
    // server.
    if (_recorder) _recorder->Address(_serverUrl, connectivityCheckUrl);
    info.SetAddress(_serverUrl, connectivityCheckUrl);
    return true;
}

// The script is looked at first, so a failure in the same frame as a quit request still gives
// EXIT_SCRIPT_FAILED.
std::optional<int> ClientApp::ExitCodeAfterFrame() {
    if (_script) {
        const BotScriptRunner::State state = _script->Tick();
        if (state == BotScriptRunner::State::Finished) return 0;
        if (state == BotScriptRunner::State::Failed) return ScriptFailed();
    }
    if (engine::Application::IsQuitRequested()) return 0;
    if (_commandLine.exitAfter && engine::Time::RealtimeSinceStartup() >= *_commandLine.exitAfter) return 0;
    return std::nullopt;
}

// Call only after a tick returned Failed: it relies on _script and the script's path being set.
int ClientApp::ScriptFailed() const {
    std::cerr << _commandLine.script->string() << ":" << _script->Failure().line << ": " << _script->Failure().reason
              << std::endl;
    return EXIT_SCRIPT_FAILED;
}

// Answers the script's question whether the game has settled. It keeps state between calls,
// remembering the scene last seen and the frame in which it was first seen.
bool ClientApp::IsIdle() {
    // A scene is given its first frame (its Start calls, the requests they send) before it can be idle.
    const std::string scene = _engine->Scenes().ActiveSceneName();
    if (scene != _idleScene) {
        _idleScene = scene;
        _idleSceneFrame = engine::Time::FrameCount();
        return false;
    }
    // If a new scene is first seen in frame 200, the answer stays false through frame 201 and can
    // be true from 202. The start scene never counts as idle.
    if (scene == StartSceneBuilder::NAME || engine::Time::FrameCount() <= _idleSceneFrame + 1) return false;
    if (_engine->Http().InFlight() > 0) return false;
    // A missing controller, UI root or slot machine does not block idleness; each is only asked
    // when it exists.
    const auto* controller = _engine->Scenes().FindObjectOfType<SceneController>();
    if (controller && controller->IsLoading()) return false;
    const auto* root = dynamic_cast<const UIRoot*>(ToolBox::UI);
    if (root && root->QueuePopups().Count() > 0) return false;
    const Slots* machine = Slots::Instance();
    return !machine || machine->AtRest();
}

bool ClientApp::Screenshot(const std::filesystem::path& file, std::string* reason) {
    std::error_code error;
    // A bare file name has no parent and needs no folder. The error code is checked and not the
    // return value, because create_directories also returns false when the folder already exists.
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
