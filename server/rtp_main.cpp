// slots-rtp: Monte-Carlo figures of a machine model, and the exact base game
// by enumeration of its standard strips.
#include "server/ServerPaths.h"
#include "server/math/BaseGameEnumerator.h"
#include "server/math/MachineCatalog.h"
#include "server/math/Random.h"
#include "server/math/SimulationRunner.h"
#include "server/math/SimulationStats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace {

using namespace slotserver::math;

// The values left empty are settled later: models by ModelsFolder, seed and bet by main once the
// machine is known.
struct Options {
    std::optional<std::string> models;
    std::string machine = "AFRICA";
    uint64_t spins = 10000000;
    // hardware_concurrency may return 0 when it cannot tell, and at least one thread is needed.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::optional<uint64_t> seed;
    std::optional<int> bet;
    bool enumerate = false;
    bool help = false;
};

constexpr const char* USAGE =
    "usage: slots-rtp [--models DIR] [--machine AFRICA] [--spins N] [--threads T] [--seed S] [--bet B] "
    "[--enumerate] [--help]\n";

constexpr const char* HELP =
    "Plays a machine model's paid spins and prints its figures: the RTP with its 95 % interval and the\n"
    "share of each feature, the hit frequency, how often each feature starts, and how often each pay is hit.\n"
    "\n"
    "  --models DIR   the machine models (default: assets/models where slots-rtp is installed or built)\n"
    "  --machine M    the machine: AFRICA (the default), VIKINGS, SISTERS, CARNIVAL or HEAVENHELL\n"
    "  --spins N      how many paid spins to play (default 10 000 000)\n"
    "  --threads T    how many threads play them, 1 to 1024 (default: one per core); a seed's figures\n"
    "                 do not depend on it\n"
    "  --seed S       repeatable figures (default: a seed from the system's entropy, printed)\n"
    "  --bet B        the bet, one of the machine's (default: its first)\n"
    "  --enumerate    instead of playing, the exact base game by enumeration of its standard strips\n"
    "  --help         this text\n";

// Takes the text only when the whole of it is a number. stoull stops at the first character it
// cannot use, so "12x" gives 12 with used at 2 of 3 and is refused. It also accepts a minus sign
// and wraps the value, "-1" becoming the largest 64-bit number, hence the test of the first
// character. Text without a number or too large for the type throws, which ends as nullopt.
std::optional<uint64_t> ParseNumber(const std::string& text) {
    try {
        size_t used = 0;
        const unsigned long long value = std::stoull(text, &used);
        if (used == text.size() && !text.empty() && text[0] != '-') {
            return value;
        }
    } catch (const std::exception&) {}
    return std::nullopt;
}

// Gives nullopt for any mistake, and main answers that with the usage. When an option is repeated
// the last one counts. A mistake after --help still wins over the help, because parsing goes on to
// the end.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--enumerate") {
            options.enumerate = true;
            continue;
        }
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        // The options from here on take a value, so a name in last place is an error.
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const std::string value = argv[++i];
        // Parsed for every option, though --models and --machine use the text itself. For the
        // others a missing or out-of-range number fails the condition and falls through to the
        // last branch, the same one that catches unknown names.
        const auto number = ParseNumber(value);
        if (name == "--models") {
            options.models = value;
        } else if (name == "--machine") {
            options.machine = value;
        } else if (name == "--spins" && number && *number > 0) {
            options.spins = *number;
        } else if (name == "--threads" && number && *number > 0 && *number <= 1024) {
            options.threads = static_cast<int>(*number);
        } else if (name == "--seed" && number) {
            // Zero is a valid seed, unlike a zero for the other numeric options.
            options.seed = *number;
        } else if (name == "--bet" && number && *number > 0 && *number <= 100000000) {
            // The upper limit keeps the cast to int from overflowing.
            options.bet = static_cast<int>(*number);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// How often an event comes, or "never" for one the machine does not have.
std::string OneIn(uint64_t events, uint64_t rounds, const char* unit) {
    // Also keeps the division below from dividing by zero. Otherwise 8 events in 1000 rounds read
    // "1 in 125.0".
    if (events == 0) {
        return "never";
    }
    char text[64];
    std::snprintf(text, sizeof text, "1 in %.1f %s", static_cast<double>(rounds) / static_cast<double>(events), unit);
    return text;
}

// An event's frequency and, when it comes at all, what follows it.
void PrintFeature(const char* label, uint64_t events, uint64_t rounds, const std::string& each) {
    const std::string often = OneIn(events, rounds, "paid spins");
    // The caller has already built the text in each, even for an event that never came; it is just
    // not printed then.
    std::printf("%-19s %s%s\n", label, often.c_str(), events == 0 ? "" : each.c_str());
}

// The average length of a feature: 1200 spins from 100 triggers give ", 12.00 free spins each".
// Without triggers it gives 0.00 instead of dividing by zero, and PrintFeature drops the text.
std::string PerTrigger(uint64_t spins, uint64_t triggers, const char* what) {
    char text[64];
    std::snprintf(text, sizeof text, ", %.2f %s each",
                  triggers == 0 ? 0.0 : static_cast<double>(spins) / static_cast<double>(triggers), what);
    return text;
}

// Two bases are used here: paid spins (stats.rounds) for what a player gets per bet, and allSpins
// for what is counted on every spin, features included. Mixing them up changes the meaning of a
// figure.
void PrintSimulation(const Machine& machine, const SimulationRunner::Result& run, int bet, double seconds,
                     int threads) {
    const SimulationStats& stats = run.stats;
    const auto rounds = static_cast<double>(stats.rounds);
    const double mean = stats.MeanRoundWin(bet);
    const double deviation = stats.RoundWinDeviation(bet);
    // Half the width of the 95 % interval by the normal approximation, in bets like the mean. A
    // deviation of 5 bets over 10 000 000 paid spins gives 1.96 * 5 / 3162.3 = 0.0031, or 0.31
    // percentage points either way. Halving it takes four times the spins.
    const double halfWidth = 1.96 * deviation / std::sqrt(rounds);
    uint64_t allSpins = 0;
    for (const uint64_t spins : stats.spins) {
        allSpins += spins;
    }
    // Divides by everything staked, not by everything won, so each share is a part of the RTP in
    // percentage points.
    const auto share = [&](WinSource source) {
        return 100.0 * static_cast<double>(stats.win[static_cast<int>(source)]) / static_cast<double>(stats.totalBet);
    };
    // The casts match %llu, since uint64_t is unsigned long on some platforms.
    std::printf("paid spins          %llu (%llu spins with features)\n", static_cast<unsigned long long>(stats.rounds),
                static_cast<unsigned long long>(allSpins));
    // Speeds are per thread, so runs with different thread counts can be compared.
    std::printf("time                %.3f s on %d threads: %.2f M paid spins/s per thread, %.2f M spins/s per thread\n",
                seconds, threads, rounds / seconds / threads / 1e6,
                static_cast<double>(allSpins) / seconds / threads / 1e6);
    // Processor time leaves out the time the threads waited for a core, which
    // on a shared machine tells the program's speed apart from the load.
    std::printf("processor time      %.3f s in all: %.2f M spins/s per processor second\n", run.cpuSeconds,
                static_cast<double>(allSpins) / run.cpuSeconds / 1e6);
    std::printf("RTP                 %.4f %%  (95 %% interval %.4f .. %.4f %%)\n", 100 * mean, 100 * (mean - halfWidth),
                100 * (mean + halfWidth));
    std::printf("  base game         %.4f %%\n", share(WinSource::Base));
    std::printf("  free spins        %.4f %%\n", share(WinSource::FreeSpins));
    std::printf("  respins           %.4f %%\n", share(WinSource::Respins));
    std::printf("  bonus game        %.4f %%\n", share(WinSource::Bonus));
    // The first figure counts paid spins that win by themselves, the second also rounds where only
    // a feature won.
    std::printf("hit frequency       %.4f %% of paid spins win (%.4f %% of rounds win anything)\n",
                100.0 * static_cast<double>(stats.hits) / rounds,
                100.0 * static_cast<double>(stats.roundsWithWin) / rounds);
    std::printf("deviation           %.4f bets per paid spin; largest round %.1f bets\n", deviation,
                static_cast<double>(stats.maxRoundWinCoins) / bet);
    // The average covers all free spins played, those won by retriggers included, divided by the
    // first triggers alone.
    PrintFeature(
        "free spins", stats.freeSpinsTriggers, stats.rounds,
        PerTrigger(stats.spins[static_cast<int>(WinSource::FreeSpins)], stats.freeSpinsTriggers, "free spins") +
            ", retriggers " + std::to_string(stats.freeSpinsRetriggers));
    PrintFeature("respins", stats.respinTriggers, stats.rounds,
                 PerTrigger(stats.spins[static_cast<int>(WinSource::Respins)], stats.respinTriggers, "respins"));
    PrintFeature("bonus game", stats.bonusTriggers, stats.rounds, "");
    PrintFeature("big win", stats.bigWins, stats.rounds, "");
    // Measured against allSpins, because the feature can also show in spins that were not paid
    // for.
    const std::string special =
        "on " + OneIn(stats.specialSpins, allSpins, "spins") + " (sister reveal, wild multiply, ...)";
    std::printf("machine's feature   %s\n", stats.specialSpins == 0 ? "never" : special.c_str());
    std::printf("pay table hits (all modes)\n");
    std::string unreached;
    // Entry i of a pay row is for i + 1 icons, and payHits is indexed by that count, hence the +
    // 1. An output of "3x10=52" says that three icons, paying 10, came 52 times.
    for (const auto& [icon, row] : machine.Model().pays) {
        std::printf("  %3d:", icon);
        for (size_t i = 0; i < row.size() && i < MAX_PAY_ENTRIES; ++i) {
            // A zero entry pays nothing, so it is neither printed nor reported as unreached.
            if (row[i] == 0) {
                continue;
            }
            const uint64_t hits = stats.payHits[static_cast<size_t>(icon)][i + 1];
            if (hits == 0) {
                unreached += " " + std::to_string(icon) + "x" + std::to_string(i + 1);
            }
            std::printf("  %zux%d=%llu", i + 1, row[i], static_cast<unsigned long long>(hits));
        }
        std::printf("\n");
    }
    // A NO may only mean that the run was too short for a rare pay; it does not prove that the
    // strips cannot give it. The joined string is a temporary that lives until printf returns, so
    // its c_str stays valid for the call.
    std::printf("every pay reached   %s\n", unreached.empty() ? "yes" : ("NO, never:" + unreached).c_str());
}

// Prints exact figures, so there is no interval and the result does not depend on a seed.
void PrintEnumeration(const Machine& machine, int threads) {
    const auto started = std::chrono::steady_clock::now();
    const BaseGameFigures figures = machine.EnumerateBase(threads);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto lines = static_cast<uint64_t>(machine.Model().lines.size());
    const auto combinations = static_cast<double>(figures.combinations);
    std::printf("combinations        %llu (%.2f s)\n", static_cast<unsigned long long>(figures.combinations), seconds);
    // Each combination stakes one coin on each line, so the total coefficient is divided by
    // combinations times lines. For 1000 combinations, 20 lines and a total of 12000 that is 12000
    // / 20000 = 60 %.
    std::printf("base line RTP       %llu / (%llu x %llu) = %.6f %%\n",
                static_cast<unsigned long long>(figures.totalCoef),
                static_cast<unsigned long long>(figures.combinations), static_cast<unsigned long long>(lines),
                100 * figures.LineRtp(static_cast<int>(lines)));
    std::printf("base hit frequency  %.6f %%\n",
                100.0 * static_cast<double>(figures.winningCombinations) / combinations);
    // scatters[n] counts the combinations showing n icons, so adding up from 3 gives "three or
    // more". The 3 is fixed here and does not follow the number of icons a machine's model asks
    // for. bonusIcons is read with the same index and must be as long as scatters.
    uint64_t threeScatters = 0;
    uint64_t threeBonus = 0;
    for (size_t count = 3; count < figures.scatters.size(); ++count) {
        threeScatters += figures.scatters[count];
        threeBonus += figures.bonusIcons[count];
    }
    // Divided as doubles, so a machine with no such combination prints inf.
    std::printf("3+ free-spin icons  1 in %.3f\n", combinations / static_cast<double>(threeScatters));
    std::printf("3+ bonus icons      1 in %.3f\n", combinations / static_cast<double>(threeBonus));
    for (size_t count = 0; count < figures.scatters.size(); ++count) {
        if (figures.scatters[count] != 0) {
            std::printf("  %zu free-spin icons: %llu\n", count,
                        static_cast<unsigned long long>(figures.scatters[count]));
        }
    }
}

// --models, else the models where the program is installed or built, as
// slots-server finds them.
std::optional<std::filesystem::path> ModelsFolder(const Options& options) {
    // A folder given by hand is taken as it is; whether it holds models shows when the catalog is
    // loaded.
    if (options.models) return *options.models;
    // The real file, whatever the program was started as (a link, a name found on PATH).
    std::error_code unknown;
    // With an error_code, read_symlink does not throw but gives an empty path when the link cannot
    // be read, and FindRoot then gets that.
    const auto root = slotserver::ServerPaths::FindRoot(std::filesystem::read_symlink("/proc/self/exe", unknown));
    if (!root) return std::nullopt;
    return slotserver::ServerPaths::Models(*root);
}

}  // namespace

// Exits with 0 when the figures or the help were printed, 2 when the command line or the models
// folder has to be corrected, and 1 when the machine has no model or something threw.
int main(int argc, char** argv) {
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << USAGE;
        return 2;
    }
    if (options->help) {
        std::cout << USAGE << "\n" << HELP;
        return 0;
    }
    const std::optional<std::filesystem::path> models = ModelsFolder(*options);
    if (!models) {
        std::cerr << "slots-rtp: cannot find assets/models where slots-rtp is installed or built, nor in the current "
                     "folder: give --models\n";
        return 2;
    }
    try {
        const MachineCatalog catalog = MachineCatalog::Load(*models);
        const Machine* machine = catalog.Find(options->machine);
        if (machine == nullptr) {
            std::cerr << "slots-rtp: no model of " << options->machine << " in " << models->string() << "\n";
            return 1;
        }
        std::printf("machine             %s (%s)\n", options->machine.c_str(), machine->Model().fileName.c_str());
        // Returns before the bet and the seed are looked at, so --bet, --seed and --spins have no
        // effect together with --enumerate.
        if (options->enumerate) {
            PrintEnumeration(*machine, options->threads);
            return 0;
        }
        const auto& bets = machine->Model().bets;
        const int bet = options->bet.value_or(bets.front());
        // Checked here because the parser knows only a general range; the list of bets comes with
        // the machine.
        if (std::find(bets.begin(), bets.end(), bet) == bets.end()) {
            std::cerr << "slots-rtp: " << bet << " is not one of the machine's bets\n";
            return 2;
        }
        // A drawn seed is printed too, so that any run can be repeated by passing it to --seed.
        const uint64_t seed = options->seed ? *options->seed : Random::FromEntropy().Next();
        std::printf("bet                 %d, seed %llu\n", bet, static_cast<unsigned long long>(seed));
        // The clock covers the run alone, leaving out the loading of the models and the printing,
        // so the speeds describe the simulation.
        const auto started = std::chrono::steady_clock::now();
        const SimulationRunner::Result run =
            SimulationRunner::Run(*machine, options->spins, bet, seed, options->threads);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        PrintSimulation(*machine, run, bet, seconds, options->threads);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "slots-rtp: " << error.what() << "\n";
        return 1;
    }
}
