// Costs of the per-event and per-frame helpers the screens call often: one
// analytics event written through to its file, a text lookup, the number
// format of a balance.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "game/foundation/LocalizationManager.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/services/GARequests.h"
#include "platform/analytics/LocalAnalytics.h"

namespace {

// Times three helpers, each with its set-up outside the timed loop. The analytics case needs its
// service started before the first event and stopped before its file is deleted, while the text
// case needs a live scene to hold the manager.
void AnalyticsDesignEvent(benchmark::State& state) {
    // The process id in the name keeps benchmarks running at the same time off each other's file.
    const auto path = std::filesystem::temp_directory_path() / ("slots-bench-" + std::to_string(::getpid()) + ".jsonl");
    GARequests::Start(std::make_shared<platform::LocalAnalytics>(path));
    for (auto _ : state) GARequests::Spin("AFRICA");
    GARequests::Stop();
    std::filesystem::remove(path);
}
BENCHMARK(AnalyticsDesignEvent);

void LocalisedTextLookup(benchmark::State& state) {
    // Without the variable the assets are sought under the working directory.
    const char* source = std::getenv("SLOTS_SOURCE_DIR");
    const std::filesystem::path root = source ? source : ".";
    engine::TestDriver driver;
    auto& manager = driver.GetEngine()
                        .Scenes()
                        .ActiveScene()
                        .CreateObject("Localization")
                        .AddComponent<LocalizationManager>(
                            std::string("en"),
                            LocalizationManager::DocumentsIn(root / "assets" / LocalizationManager::LANGUAGE_FOLDER));
    for (auto _ : state) benchmark::DoNotOptimize(manager.GetText("CARNIVAL_FREESPINS_INFO"));
    // Checked once after the loop, so a missing text is reported as an error and the check costs
    // no measured time.
    if (manager.GetText("CARNIVAL_FREESPINS_INFO") == LocalizationManager::UNDEFINED) state.SkipWithError("no texts");
}
BENCHMARK(LocalisedTextLookup);

void FormatBalance(benchmark::State& state) {
    // Starts beyond the 32-bit range and grows by one per iteration, so each call formats a
    // different ten-digit number.
    std::int64_t value = 9876543210;
    for (auto _ : state) benchmark::DoNotOptimize(Tarvo_Utility::FormatStringNumberWithSpace(value++));
}
BENCHMARK(FormatBalance);

}  // namespace

BENCHMARK_MAIN();
