// What the client spends on one server exchange once the bytes are in:
// reading the machine configuration and a spin result, and the session's
// response step from the transport's callback to the caller's.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/testing/TestDriver.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerSession.h"
#include "game/net/records/RecordReader.h"
#include "game/net/records/SlotDto.h"
#include "game/net/records/SpinResult.h"
#include "server/math/MachineCatalog.h"
#include "server/math/Random.h"
#include "tests/support/ServerTestSettings.h"

namespace {

// The catalogue is a function-local static, so it is loaded once, on the first call, and the
// reference returned stays valid until the program ends. Both readers call this before their timed
// loops, which keeps the loading out of the figures.
const slotserver::math::Machine& Africa() {
    static const slotserver::math::MachineCatalog catalog =
        slotserver::math::MachineCatalog::Load(testsupport::SourceDir() / "assets" / "models");
    return *catalog.Find("AFRICA");
}

void ReadSlotDto(benchmark::State& state) {
    const std::string text = Africa().SlotDtoJson(0, "Africa");
    for (auto _ : state) benchmark::DoNotOptimize(RecordReader::Read<SlotDto>(text));
    // Iterations times text length gives the total bytes read, from which the library reports a
    // throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadSlotDto);

void ReadSpinResult(benchmark::State& state) {
    // A fixed seed, so that the spin does not start from a different random state in each run.
    slotserver::math::Random random(7);
    slotserver::math::SpinInput input;
    input.bet = 100;
    const std::string text = Africa().Spin(input, random).resultJson;
    for (auto _ : state) benchmark::DoNotOptimize(RecordReader::Read<SpinResult>(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadSpinResult);

// Answers every request at once with the same body.
class AnsweringTransport final : public IHttpTransport {
public:
    // The request is dropped and only its callback kept; nothing is answered until AnswerAll runs.
    void Send(engine::HttpRequest, Callback callback) override { pending.push_back(std::move(callback)); }
    void AnswerAll(const engine::HttpResponse& response) {
        for (auto& callback : pending) callback(response);
        // Without this, the next iteration would call the callbacks of earlier ones again.
        pending.clear();
    }
    std::vector<Callback> pending;
};

// Keeps token storage out of the measurement: no token is ever found, and saving and deleting do
// nothing.
class NoTokens final : public ITokenStore {
public:
    std::optional<TokenHolder> Load() override { return std::nullopt; }
    void Save(const TokenHolder&) override {}
    void Delete() override {}
};

void ResponseStepOfASuccessfulGet(benchmark::State& state) {
    engine::TestDriver driver;
    // Transport, tokens and connection are declared before the session that is given them, so they
    // are destroyed after it.
    AnsweringTransport transport;
    NoTokens tokens;
    CheckableConnection connection(transport, nullptr, "http://127.0.0.1:1/isalive");
    ServerSession session({transport, tokens, connection, {}, [] { return std::int64_t{0}; }},
                          "http://127.0.0.1:1/slots-app/api", "x");
    engine::HttpResponse response;
    response.status = 200;
    response.body = R"({"balance":100000,"cristalBalance":10,"level":1})";
    std::size_t received = 0;
    for (auto _ : state) {
        // The answer is delivered on this thread by AnswerAll, within the same iteration. An empty
        // optional adds 0 to the sum.
        session.GET(ServerAction::PLAYER_DATA,
                    [&received](const std::optional<std::string>& text) { received += text ? text->size() : 0; });
        transport.AnswerAll(response);
    }
    // Using the sum after the loop keeps the compiler from discarding the callback's work.
    benchmark::DoNotOptimize(received);
}
BENCHMARK(ResponseStepOfASuccessfulGet);

}  // namespace

BENCHMARK_MAIN();
