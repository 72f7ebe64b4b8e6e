/*
 * Asks a server process to stop while it has connections in different states, and checks what
 * becomes of each. One is idle after an answered request, one finishes its body during the drain,
 * and one never finishes it. All three must reach their state before Terminate, so the test first
 * waits for an answer on each. The unfinished request is what keeps the server running to the end
 * of its drain.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/integration/server/ApiClient.h"
#include "tests/integration/server/ServerProcess.h"
#include "tests/support/RawConnection.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using testsupport::RawConnection;

constexpr auto GIVE_UP = 10s;
constexpr int DRAIN_SECONDS = 2;

// A request whose headers the server has read (it asked for the body), with
// the first byte of its body sent and the rest held back.
std::unique_ptr<RawConnection> StartRequest(int port, const std::string& path, const std::string& headers,
                                            const std::string& body) {
    auto connection = std::make_unique<RawConnection>(port);
    connection->Send("POST " + std::string(testsupport::ApiClient::BASE) + path + " HTTP/1.1\r\nHost: x\r\n" +
                     "Api-Version: 2\r\nContent-Type: application/json\r\nExpect: 100-continue\r\n" + headers +
                     "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n");
    std::string interim;
    // EXPECT is used because ASSERT works only in functions that return void. Without this wait
    // the stop could come before the server had read the headers, and the request would not count
    // as in flight.
    EXPECT_TRUE(connection->Readable(GIVE_UP) && connection->ReadAvailable(interim));
    EXPECT_TRUE(interim.starts_with("HTTP/1.1 100 Continue")) << interim;
    connection->Send(body.substr(0, 1));
    return connection;
}

TEST(GracefulStop, OnSigtermTheServerAnswersTheRequestsInFlightClosesTheRestAndExitsWithinItsDrain) {
    testsupport::TempFolder dir;
    slotserver::StorageSettings storage;
    storage.path = dir.File("server.db");
    testsupport::ServerProcess server(storage, dir, "server", {{"stopDrainSeconds", DRAIN_SECONDS}});
    ASSERT_GT(server.Port(), 0);
    testsupport::ApiClient player("127.0.0.1", server.Port());
    ASSERT_EQ(player.FetchTokens(testsupport::ShippedServerSettings().clientCredentials)->status, 200);

    RawConnection idle(server.Port());
    ASSERT_TRUE(idle.Send("GET /isalive HTTP/1.1\r\nHost: x\r\n\r\n"));
    std::string answered;
    // The answer is taken off the socket here, so that the later read, which expects an empty
    // string, sees only what came after the stop.
    ASSERT_TRUE(idle.Readable(GIVE_UP) && idle.ReadAvailable(answered));
    const std::string spin = nlohmann::json{{"slotId", "0"}, {"bet", "100"}}.dump();
    const auto inFlight = StartRequest(server.Port(), "/spin", "Authorization: " + player.WorkBearer() + "\r\n", spin);
    const auto neverEnds = StartRequest(server.Port(), "/setname", "", "{\"name\":\"Never\"}");

    // Taken before the signal, so that the measured time covers the whole drain.
    const auto stopped = std::chrono::steady_clock::now();
    server.Terminate();
    bool idleClosed = false;
    EXPECT_EQ(idle.ReadUntilClosed(GIVE_UP, &idleClosed), "");
    EXPECT_TRUE(idleClosed) << "a connection waiting for its next request is closed at once";
    RawConnection late(server.Port());
    // Either outcome will do: the connection is not accepted, or it is closed without a byte.
    EXPECT_TRUE(!late.IsOpen() || late.ReadUntilClosed(GIVE_UP).empty()) << "a stopping server takes no request";

    // The rest of the body, sent within the two seconds of the drain; together with the first byte
    // it makes the whole JSON.
    ASSERT_TRUE(inFlight->Send(spin.substr(1)));
    bool spinClosed = false;
    const std::string answer = inFlight->ReadUntilClosed(GIVE_UP, &spinClosed);
    EXPECT_EQ(RawConnection::StatusOf(answer), 200) << answer;
    EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer;
    EXPECT_NE(answer.find("\"balance\""), std::string::npos) << answer;
    EXPECT_TRUE(spinClosed);

    EXPECT_EQ(server.AwaitExit(), 0);
    const auto took = std::chrono::steady_clock::now() - stopped;
    // The request that never ends holds the exit back until the drain is over, so the time must
    // lie between 1.9 and 5 seconds. An earlier exit would mean the server gave up on it too soon.
    EXPECT_GE(took, std::chrono::seconds(DRAIN_SECONDS) - 100ms) << "the unfinished request was not waited for";
    EXPECT_LT(took, std::chrono::seconds(DRAIN_SECONDS) + 3s) << "the drain outlived its bound";
    bool neverEndsClosed = false;
    neverEnds->ReadUntilClosed(GIVE_UP, &neverEndsClosed);
    EXPECT_TRUE(neverEndsClosed);
}

}  // namespace
