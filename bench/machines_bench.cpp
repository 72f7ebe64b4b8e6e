// Every machine with a screen against the reference server in-process,
// headless on the virtual clock, each benchmark once a machine (NAME/AFRICA,
// NAME/VIKINGS, NAME/SISTERS, ...):
// - a frame while the reels spin with the machine's feature effects, a line
//   win and the big win's particles on screen: the engine's update (target at
//   most 1 ms) and the software render at 1080 x 1920 (target at most 6 ms),
//   apart; every iteration advances the game by one frame, so the reels move
//   and the coins fly;
// - the machine opened from the lobby: frames from its scene's first frame to
//   its first interactive one, against its 30-frame opening;
// - one standard spin from the press to the reels at rest, in game time,
//   against what its waits and motions imply;
// - resident memory after 100 and 1 000 fast spins (target at most 150 MB and
//   no growth between the two).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/app/ClientPaths.h"
#include "game/app/GameBoot.h"
#include "game/app/Settings.h"
#include "game/slots/core/Slots.h"
#include "game/slots/core/UIInGame.h"
#include "game/slots/themes/africa/AfrikaBonusGameCard.h"
#include "game/slots/themes/carnival/CarnivalBonusGame.h"
#include "game/slots/themes/carnival/CarnivalSlotLogic.h"
#include "game/slots/themes/carnival/SlotsCarnival.h"
#include "game/slots/themes/heaven_and_hell/SlotsHeavenAndHell.h"
#include "game/slots/themes/heaven_and_hell/SlotsHeavenAndHellBonusGame.h"
#include "game/slots/themes/sisters/SistersLampAnimation.h"
#include "game/slots/themes/sisters/WinterFreespin.h"
#include "game/slots/themes/sisters/WinterSlotLogic.h"
#include "game/slots/themes/vikings/VikingsBonusGame.h"
#include "game/slots/themes/vikings/VikingsRespin.h"
#include "game/slots/themes/vikings/VikingsSlotLogic.h"
#include "game/startup/GameData.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"
#include "server/GameServer.h"
#include "server/admin/AdminCli.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool Idle() {
    const auto* controller = engine::Engine::Current().Scenes().FindObjectOfType<SceneController>();
    return controller && !controller->IsLoading();
}

bool AtRest() {
    const Slots* slots = Slots::Instance();
    return Idle() && slots && slots->AtRest();
}

template <class T>
std::vector<T*> AllOf(engine::TestDriver& driver) {
    std::vector<T*> found;
    driver.GetEngine().Scenes().ForEachLoadedScene([&found](const engine::Scene& scene) {
        for (std::size_t i = 0; i < scene.RootCount(); ++i) scene.Root(i).GetComponentsInChildren<T>(found);
    });
    return found;
}

class Machine;

// What differs between the machines here: the level they open at, the
// features they show in the densest frame, and one tap of their bonus game.
struct MachineCase {
    const char* name;
    // Where the player starts: at least the machine's level (SISTERS: past
    // the last machine's, so no unlock notice stops a long run).
    const char* experience;
    // Puts the machine's own effects on screen; false when it could not.
    bool (*features)(Machine& machine, benchmark::State& state);
    void (*tapBonus)(engine::TestDriver& driver);
    // Presses what the machine waits for at rest (a wheel to turn); false when nothing waits.
    bool (*pressWaiting)(engine::TestDriver& driver) = nullptr;
};

// The server and the client, the machine open and at rest.
class Machine {
public:
    explicit Machine(const MachineCase& machine) : _case(machine) {
        engine::DataFolder::Use(_folder / "data");
        slotserver::ServerOptions options;
        options.dbPath = _folder / "server.db";
        options.modelsDir = ClientPaths::Models(testsupport::SourceDir());
        options.logPath = _folder / "server.log";
        options.port = 0;
        _server.Start(testsupport::ShippedServerSettings(), options);
        std::string error;
        const std::optional<Settings> settings =
            Settings::Load(ClientPaths::ClientSettings(testsupport::SourceDir()), &error);
        engine::Preferences::Shared().SetInt(Terms::ID_TERMS, 1);
        const std::string url = "http://127.0.0.1:" + std::to_string(_server.Port()) + "/slots-app/api";
        GameBoot::Start(driver.GetEngine(), {*settings, url, ClientPaths::Assets(testsupport::SourceDir()), 7});
        driver.RunUntil([] { return Idle() && !GameData::CurrentSlot().empty(); }, 30);
        if (machine.experience) Admin({"set-experience", "latest", machine.experience});
        Open();
    }
    ~Machine() {
        GameBoot::Reset();
        _server.Stop();
    }
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    struct Opening {
        // Frames from the scene's first frame until the spin button takes a
        // press, and until every feature of the opening (a ship's turn) rests.
        int interactive = 0;
        int atRest = 0;
    };
    // Opens the machine (again) and waits until it rests.
    Opening Open() {
        SceneController::Instance()->LoadScene(_case.name);
        driver.RunUntil([this] { return driver.GetEngine().Scenes().ActiveSceneName() == _case.name; }, 30);
        Opening opening;
        for (int frame = 0; !AtRest() && frame < 60 * 30; ++frame) {
            driver.RunFrames(1);
            const Slots* slots = Slots::Instance();
            if (!opening.interactive && Idle() && slots && slots->Ready && slots->SlotIsOpen()) {
                opening.interactive = frame + 1;
            }
            opening.atRest = frame + 1;
        }
        return opening;
    }

    // One press (two for a fast spin), played until the machine rests, a
    // bonus game included.
    void Spin(bool fast) {
        Slots::Instance()->SpinButton();
        if (fast) Slots::Instance()->SpinButton();
        driver.RunFrames(15);
        driver.RunUntil(AtRest, 600);
        while (Slots::Instance()->IsBonusGameActive()) {
            _case.tapBonus(driver);
            driver.RunFrames(30);
            driver.RunUntil(AtRest, 600);
        }
        while (_case.pressWaiting && _case.pressWaiting(driver)) {
            driver.RunFrames(30);
            driver.RunUntil(AtRest, 600);
        }
    }

    void Admin(const std::vector<std::string>& args) {
        std::vector<std::string> command = args;
        command.insert(command.end(), {"--db", (_folder / "server.db").string()});
        std::ostringstream out;
        std::ostringstream errors;
        slotserver::RunAdminCli(command, out, errors);
    }

    // The spins the server stored for the player on the machine.
    long ServedSpins() const {
        std::ostringstream out;
        std::ostringstream errors;
        slotserver::RunAdminCli({"show", "latest", "--db", (_folder / "server.db").string()}, out, errors);
        const std::string text = out.str();
        const std::string key = "\"spins\": ";
        const std::size_t at = text.find(key);
        return at == std::string::npos ? 0 : std::stol(text.substr(at + key.size()));
    }

    const MachineCase& Case() const { return _case; }

    engine::TestDriver driver;

private:
    MachineCase _case;
    testsupport::TempFolder _folder;
    slotserver::GameServer _server;
};

void TapACard(engine::TestDriver& driver) {
    for (AfrikaBonusGameCard* card : AllOf<AfrikaBonusGameCard>(driver)) {
        if (!card->rotated && card->IsInteractable()) {
            engine::EventSystem::ClickObject(card->Owner());
            return;
        }
    }
}

void TapAShield(engine::TestDriver& driver) {
    for (VikingsBonusGame* game : AllOf<VikingsBonusGame>(driver)) {
        for (const auto& shield : game->shieldRunes) {
            if (shield && shield->interactable) {
                engine::EventSystem::ClickObject(shield->Owner());
                return;
            }
        }
    }
}

void TapAMask(engine::TestDriver& driver) {
    for (CarnivalBonusGame* game : AllOf<CarnivalBonusGame>(driver)) {
        for (std::size_t i = 0; game->buttonsContainer && i < game->buttonsContainer->ChildCount(); ++i) {
            engine::GameObject& button = game->buttonsContainer->Child(i);
            const auto* pressable = button.GetComponent<engine::Button>();
            if (pressable && pressable->IsInteractable() && engine::EventSystem::ClickObject(button)) return;
        }
    }
}

// Pushes the pendulum, else spins the wheel.
void PushOrSpin(engine::TestDriver& driver) {
    for (SlotsHeavenAndHellBonusGame* game : AllOf<SlotsHeavenAndHellBonusGame>(driver)) {
        if (game->PushEnabled()) game->Push(true);
        if (game->SpinEnabled()) game->Spin();
    }
}

bool NoFeatures(Machine&, benchmark::State&) { return true; }

// The sticky respins' cards held on the reels and both ships turning.
bool VikingsFeatures(Machine& machine, benchmark::State& state) {
    machine.Admin({"force", "latest", "VIKINGS", "respin"});
    machine.Spin(false);
    const std::vector<VikingsRespin*> respins = AllOf<VikingsRespin>(machine.driver);
    const std::vector<VikingsSlotLogic*> ships = AllOf<VikingsSlotLogic>(machine.driver);
    if (respins.empty() || respins[0]->iconsList.empty() || ships.empty()) {
        state.SkipWithError("no card is held");
        return false;
    }
    state.counters["held_cards"] = static_cast<double>(respins[0]->iconsList.size());
    for (const auto& ship : {ships[0]->standardShip, ships[0]->freespinShip}) {
        engine::Tweens::Rotate(*ship, 82, 1).SetLoops(-1, engine::LoopType::Yoyo);
    }
    return true;
}

void NoBonusGame(engine::TestDriver&) {}

// The free-spin wheel, when it waits for its press.
bool TurnTheWheel(engine::TestDriver& driver) {
    for (WinterFreespin* wheel : AllOf<WinterFreespin>(driver)) {
        if (wheel->wheel && wheel->wheel->ActiveInHierarchy() && wheel->spinButton && wheel->spinButton->interactable) {
            return engine::EventSystem::ClickObject(wheel->spinButton->Owner());
        }
    }
    return false;
}

// Sisters grown over their reels, the five lamps lit and both season skies
// half-way through their change.
bool SistersFeatures(Machine& machine, benchmark::State& state) {
    machine.Admin({"force", "latest", "SISTERS", "sister-reveal"});
    machine.Spin(false);
    const std::vector<WinterSlotLogic*> logics = AllOf<WinterSlotLogic>(machine.driver);
    const std::vector<SistersLampAnimation*> lamps = AllOf<SistersLampAnimation>(machine.driver);
    if (logics.empty() || !logics[0]->Shown() || lamps.empty()) {
        state.SkipWithError("no sister shows");
        return false;
    }
    state.counters["sisters"] = static_cast<double>(logics[0]->_girlCard.size());
    for (const auto& light : lamps[0]->winterLineLight) light->SetActive(true);
    for (engine::Image* sky : {logics[0]->summerBack.Get(), logics[0]->winterBack.Get()}) {
        if (sky) sky->color = sky->color.WithAlpha(0.5f);
    }
    return true;
}

// A wild multiply of four characters in full flight (four trails flying
// across the reels to four bursts) and the three masks flashing and swelling.
bool CarnivalFeatures(Machine& machine, benchmark::State& state) {
    auto* carnival = dynamic_cast<SlotsCarnival*>(Slots::Instance());
    auto* masks = carnival ? dynamic_cast<CarnivalSlotLogic*>(carnival->slotLogic.Get()) : nullptr;
    if (!masks || !carnival->effectsLayer || !carnival->wildTraceParticles || !carnival->wildChangeParticles) {
        state.SkipWithError("the machine has no wild multiply or masks");
        return false;
    }
    const std::vector<Reel*> reels = carnival->reelController->StandardReels();
    constexpr int TRAILS = 4;
    for (int i = 0; i < TRAILS; ++i) {
        const engine::Vec2 from = reels[1]->ViewIcon(i)->transform.WorldPosition();
        const engine::Vec2 to = reels[i == 1 ? 0 : 4 - i % 2]->ViewIcon(3 - i)->transform.WorldPosition();
        engine::ParticleEmitter& trail = carnival->wildTraceParticles(*carnival->effectsLayer);
        trail.Owner().transform.SetWorldPosition(from);
        trail.Play();
        engine::Tweens::MoveWorld(trail.Owner(), to, SlotsCarnival::TRACE_SECONDS).SetLoops(-1, engine::LoopType::Yoyo);
        engine::ParticleEmitter& burst = carnival->wildChangeParticles(*carnival->effectsLayer);
        burst.Owner().transform.SetWorldPosition(to);
        burst.duration = 0;
        burst.Play();
    }
    for (const auto& mask : {masks->_leftMask, masks->_middleMask, masks->_rightMask}) {
        mask->GetComponent<engine::Animator>()->Play(engine::Clip::Flash(engine::Color::White(), 0.4f, 0));
        engine::Tweens::Scale(*mask, CarnivalSlotLogic::PULSE_SCALE, CarnivalSlotLogic::PULSE_SECONDS)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    machine.driver.RunFrames(60);  // the trails at their steady count
    state.counters["trails"] = TRAILS;
    return true;
}

// A pass of the wild spread at its densest, without end: the strips keep
// wilds three stops apart, so one centre wild turns three cells; its trails
// fly to them and the bursts play there.
bool HeavenAndHellFeatures(Machine& machine, benchmark::State& state) {
    auto* slots = dynamic_cast<SlotsHeavenAndHell*>(Slots::Instance());
    const std::vector<Reel*> reels = slots ? slots->reelController->StandardReels() : std::vector<Reel*>{};
    if (!slots || !slots->wildEffects || reels.size() < 5) {
        state.SkipWithError("no wild spread to show");
        return false;
    }
    const engine::GameObject* cells[] = {reels[0]->ViewIcon(0), reels[1]->ViewIcon(2), reels[4]->ViewIcon(1)};
    {
        const engine::Vec2 from = reels[2]->ViewIcon(1)->transform.WorldPosition();
        for (const engine::GameObject* cell : cells) {
            const engine::Vec2 to = cell->transform.WorldPosition();
            engine::ParticleEmitter& trail = slots->wildTraceParticles(*slots->wildEffects);
            trail.Owner().transform.SetWorldPosition(from);
            trail.Play();
            engine::Tweens::MoveWorld(trail.Owner(), to, WildSpread::TRAIL_SECONDS)
                .SetLoops(-1, engine::LoopType::Yoyo);
            engine::ParticleEmitter& burst = slots->wildChangeParticles(*slots->wildEffects);
            burst.Owner().transform.SetWorldPosition(to);
            burst.duration = 0;
            burst.Play();
        }
    }
    state.counters["wild_trails"] = 3;
    machine.driver.RunFrames(1);
    return true;
}

const std::vector<MachineCase>& Machines() {
    static const std::vector<MachineCase> machines{
        {"AFRICA", nullptr, &NoFeatures, &TapACard},
        {"VIKINGS", "3000000", &VikingsFeatures, &TapAShield},
        {"SISTERS", "60000000", &SistersFeatures, &NoBonusGame, &TurnTheWheel},
        {"CARNIVAL", "17200000", &CarnivalFeatures, &TapAMask},
        {"HEAVENHELL", "60000000", &HeavenAndHellFeatures, &PushOrSpin},
    };
    return machines;
}

// Spins the standard reels with a combination highlighted across the middle
// row and the big win's coins flying.
void BusyFrame(Machine& machine) {
    Slots& slots = *Slots::Instance();
    UIInGame& ui = *UIInGame::Instance();
    slots.reelController->SpinReel(SlotType::Standard);
    std::vector<engine::GameObject*> icons;
    for (Reel* reel : slots.reelController->StandardReels()) icons.push_back(reel->ViewIcon(1));
    engine::GameObject& effect = slots.linesController->Owner().CreateChild("WinEffect");
    effect.transform.Stretch();
    slots.linesController->winEffect(effect, icons, 0);
    ui.bigWin->SetActive(true);
    ui.bigWinValue->text = "12 500";
    ui.bigWinParticles->Play();
    machine.driver.RunFrames(120);  // particles at their steady count
}

// Whether the busy frame is still what it should be: reels moving, the
// highlight on show and coins in the air; the figures are void otherwise.
bool StillBusy(benchmark::State& state) {
    const Slots* slots = Slots::Instance();
    const UIInGame* ui = UIInGame::Instance();
    const char* missing = !slots || !slots->reelController->AnySpinning() ? "the reels stopped"
        : slots->linesController->Owner().ChildCount() == 0               ? "no line is highlighted"
        : !ui || ui->bigWinParticles->AliveCount() == 0                   ? "no coin flies"
                                                                          : nullptr;
    if (missing) state.SkipWithError(missing);
    return !missing;
}

// The real strip's travel over the run, in holder units: the reels moved.
float StripTravel(const Reel& reel, float before) {
    return std::fabs(reel.cardHandler->Child(0).transform.localPosition.y - before);
}

void FrameUpdate(benchmark::State& state, const MachineCase& which) {
    Machine machine(which);
    if (!which.features(machine, state)) return;
    BusyFrame(machine);
    if (!StillBusy(state)) return;
    for (auto _ : state) machine.driver.GetEngine().Step();
    if (!StillBusy(state)) return;
    state.counters["coins_in_flight"] = static_cast<double>(UIInGame::Instance()->bigWinParticles->AliveCount());
}

// Each iteration steps the game one frame (untimed) and draws it (timed).
void FrameRender(benchmark::State& state, const MachineCase& which) {
    Machine machine(which);
    if (!which.features(machine, state)) return;
    BusyFrame(machine);
    auto renderer = engine::Renderer::CreateHeadless();
    const Reel& reel = *Slots::Instance()->reelController->StandardReels()[0];
    const float start = reel.cardHandler->Child(0).transform.localPosition.y;
    float travel = 0;
    for (auto _ : state) {
        machine.driver.GetEngine().Step();
        travel = std::max(travel, StripTravel(reel, start));
        const auto began = std::chrono::steady_clock::now();
        renderer->Render(machine.driver.GetEngine().Scenes());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    if (!StillBusy(state)) return;
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(renderer->DrawCallCount()) / static_cast<double>(state.iterations());
    state.counters["strip_travel"] = travel;
}

// Game seconds from the press until every reel rests, beside what the waits
// and motions imply: the press window, then for each reel in turn its stop
// (the waits, its run down to rest and its bounce, as the reel counts them).
// What is left is the server's answer and any stall of the client's own.
// Press to rest of a standard spin against the sum of what the rules make it
// take; the rest split into the wait for the server's answer (the reels run
// meanwhile) and the frames between one reel's rest and the next one's stop.
void StandardSpinTime(benchmark::State& state, const MachineCase& which) {
    Machine machine(which);
    double measured = 0;
    double implied = 0;
    double answerWait = 0;
    double betweenReels = 0;
    for (auto _ : state) {
        Slots& slots = *Slots::Instance();
        const std::vector<Reel*> reels = slots.reelController->StandardReels();
        std::vector<double> restAt(reels.size());
        std::vector<engine::Event<int>::Id> listeners;
        for (std::size_t i = 0; i < reels.size(); ++i) {
            listeners.push_back(
                reels[i]->OnRest.Subscribe([&restAt, i](int) { restAt[i] = engine::Time::TimeSinceStart(); }));
        }
        const double start = engine::Time::TimeSinceStart();
        slots.SpinButton();
        machine.driver.RunUntil([&slots] { return slots.IsSpin(); }, 5);
        const double spinStart = engine::Time::TimeSinceStart();
        machine.driver.RunUntil([&slots] { return slots.reelController->AnySpinning(); }, 5);
        const double reelsStart = engine::Time::TimeSinceStart();
        machine.driver.RunUntil([&slots] { return !slots.reelController->AnySpinning(); }, 60);
        measured = engine::Time::TimeSinceStart() - start;
        implied = (spinStart - start);
        for (const Reel* reel : reels) implied += reel->LastStopSeconds();
        answerWait = restAt[0] - reels[0]->LastStopSeconds() - reelsStart;
        betweenReels = 0;
        for (std::size_t i = 1; i < reels.size(); ++i)
            betweenReels += restAt[i] - reels[i]->LastStopSeconds() - restAt[i - 1];
        for (std::size_t i = 0; i < reels.size(); ++i) reels[i]->OnRest.Unsubscribe(listeners[i]);
        machine.driver.RunUntil(AtRest, 60);
    }
    state.counters["press_to_rest_s"] = measured;
    state.counters["implied_s"] = implied;
    state.counters["stall_frames"] = (measured - implied) * 60;
    state.counters["answer_wait_frames"] = answerWait * 60;
    state.counters["between_reels_frames"] = betweenReels * 60;
}

// From the lobby to the machine's first interactive frame, in frames beyond its opening.
void OpenFromLobby(benchmark::State& state, const MachineCase& which) {
    Machine machine(which);
    Machine::Opening opening;
    for (auto _ : state) {
        SceneController::Instance()->LoadScene(SceneController::LOBBY);
        machine.driver.RunUntil(Idle, 30);
        opening = machine.Open();
    }
    state.counters["opening_frames"] = Slots::SETUP_FRAMES;
    state.counters["first_interactive_frame"] = opening.interactive;
    state.counters["frames_beyond_opening"] = opening.interactive - Slots::SETUP_FRAMES;
    state.counters["at_rest_frame"] = opening.atRest;
}

void ResidentMemory(benchmark::State& state, const MachineCase& which) {
    Machine machine(which);
    double at100 = 0;
    double at1000 = 0;
    for (auto _ : state) {
        for (int spin = 1; spin <= 1000; ++spin) {
            machine.Spin(true);
            if (spin == 100) at100 = ResidentMegabytes();
        }
        at1000 = ResidentMegabytes();
    }
    state.counters["spins_served"] = static_cast<double>(machine.ServedSpins());
    state.counters["rss_mb_at_100"] = at100;
    state.counters["rss_mb_at_1000"] = at1000;
    state.counters["growth_mb"] = at1000 - at100;
}

void RegisterAll() {
    for (const MachineCase& machine : Machines()) {
        const std::string name = machine.name;
        benchmark::RegisterBenchmark(("FrameUpdate/" + name).c_str(), FrameUpdate, machine)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(2.0);
        benchmark::RegisterBenchmark(("FrameRender/" + name).c_str(), FrameRender, machine)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0)
            ->UseManualTime();
        benchmark::RegisterBenchmark(("StandardSpinTime/" + name).c_str(), StandardSpinTime, machine)
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("OpenFromLobby/" + name).c_str(), OpenFromLobby, machine)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ResidentMemory/" + name).c_str(), ResidentMemory, machine)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
