/*
 * Checks that a server turns work away once its limit on connections, unread body bytes or new
 * accounts is reached, and takes it again when there is room. The fixture starts a GameServer
 * inside the test process with small limits, and its tests use raw sockets because they must hold
 * connections open and leave bodies unsent. The account test builds a server of its own, since it
 * needs a clock it can move by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "server/GameServer.h"
#include "server/core/ManualClock.h"
#include "tests/integration/server/ApiClient.h"
#include "tests/support/RawConnection.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using testsupport::RawConnection;

constexpr auto GIVE_UP = 10s;
constexpr int CONNECTION_CAP = 3;
constexpr std::size_t BODY_BYTES = 60000;  // two of them pass the budget below
// This is 102400 bytes: one announced body of 60000 leaves 42400, too little for a second until
// the first is given back.
constexpr std::size_t BODY_BUDGET = 100 * 1024;

// A server that holds few connections and few unfinished bodies.
class ConnectionLimits : public ::testing::Test {
protected:
    ConnectionLimits() {
        slotserver::ServerOptions options = testsupport::ServerOptionsIn(dir);
        options.http.maxConnections = CONNECTION_CAP;
        options.http.maxBodyBytesInFlight = BODY_BUDGET;
        server.Start(testsupport::ShippedServerSettings(), options);
    }

    // A body announced whole but not sent, once the server has taken its bytes.
    std::unique_ptr<RawConnection> StartBody() {
        auto connection = std::make_unique<RawConnection>(server.Port());
        // The Expect header makes the server answer before a body byte is sent: 100 Continue if it
        // accepts the announced length, a final status if not. The caller has to read that answer.
        connection->Send(std::string("POST ") + testsupport::ApiClient::BASE +
                         "/setname HTTP/1.1\r\nHost: x\r\nApi-Version: 2\r\nExpect: 100-continue\r\nContent-Length: " +
                         std::to_string(BODY_BYTES) + "\r\n\r\n");
        return connection;
    }

    // Whether a new connection is served, asking again while closed ones are let go.
    bool NewConnectionServed() {
        // The server notices a closed connection a little later than the client closes it, so a
        // refusal is retried after 20 ms, up to 100 times.
        for (int attempt = 0; attempt < 100; ++attempt) {
            RawConnection connection(server.Port());
            connection.Send("GET /isalive HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
            if (RawConnection::StatusOf(connection.ReadUntilClosed(GIVE_UP)) == 200) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    // Declared before the server so that it is destroyed after it: the server's files live in this
    // folder.
    testsupport::TempFolder dir;
    slotserver::GameServer server;
};

TEST_F(ConnectionLimits, AConnectionBeyondTheCapIsAnswered503AndClosedUntilOneLeaves) {
    std::vector<std::unique_ptr<RawConnection>> held;
    // These send nothing, so the test also shows that a connection takes up a place before its
    // first request.
    for (int i = 0; i < CONNECTION_CAP; ++i) held.push_back(std::make_unique<RawConnection>(server.Port()));
    RawConnection beyond(server.Port());
    bool closed = false;
    const std::string answer = beyond.ReadUntilClosed(GIVE_UP, &closed);
    EXPECT_EQ(RawConnection::StatusOf(answer), 503) << answer;
    EXPECT_NE(answer.find("Retry-After: "), std::string::npos) << answer;
    EXPECT_TRUE(closed);
    // The held ones are served as before.
    ASSERT_TRUE(held[0]->Send("GET /isalive HTTP/1.1\r\nHost: x\r\n\r\n"));
    std::string first;
    // The answer may arrive in pieces, so reading goes on until the whole body text is there.
    while (first.find("{\"alive\":true}") == std::string::npos && held[0]->Readable(GIVE_UP) &&
           held[0]->ReadAvailable(first)) {}
    EXPECT_EQ(RawConnection::StatusOf(first), 200) << first;
    // Destroying one held connection leaves two of the three places taken.
    held.pop_back();
    EXPECT_TRUE(NewConnectionServed());
}

TEST_F(ConnectionLimits, UnfinishedBodiesPastTheBudgetAreRefusedUntilOneIsRead) {
    const std::unique_ptr<RawConnection> first = StartBody();
    std::string interim;
    // Reading the interim answer first fixes the order: the first body is counted before the
    // second is announced.
    ASSERT_TRUE(first->Readable(GIVE_UP) && first->ReadAvailable(interim));
    ASSERT_TRUE(interim.starts_with("HTTP/1.1 100 Continue")) << interim;

    const std::unique_ptr<RawConnection> second = StartBody();
    bool closed = false;
    EXPECT_EQ(RawConnection::StatusOf(second->ReadUntilClosed(GIVE_UP, &closed)), 503);
    EXPECT_TRUE(closed);

    ASSERT_TRUE(first->Send(std::string(BODY_BYTES, ' ')));
    std::string answer;
    while (answer.find("\r\n\r\n") == std::string::npos && first->Readable(GIVE_UP) && first->ReadAvailable(answer)) {}
    EXPECT_NE(RawConnection::StatusOf(answer), 503) << answer;
    // Another 60000 bytes fit only if the first body's were returned; otherwise the sum would be
    // 120000.
    const std::unique_ptr<RawConnection> third = StartBody();
    std::string taken;
    ASSERT_TRUE(third->Readable(GIVE_UP) && third->ReadAvailable(taken));
    EXPECT_TRUE(taken.starts_with("HTTP/1.1 100 Continue")) << "the first body's bytes were not given back: " << taken;
}

TEST(AccountCreation, IsLimitedPerSourceAddressForAMinuteOfTheServersClock) {
    testsupport::TempFolder dir;
    slotserver::ManualClock clock(1767225600);
    slotserver::ServerSettings settings = testsupport::ShippedServerSettings();
    settings.accountsPerAddressPerMinute = 2;
    slotserver::ServerOptions options = testsupport::ServerOptionsIn(dir);
    options.clock = &clock;
    slotserver::GameServer server;
    server.Start(settings, options);
    // Each call connects anew from the same address, so the limit cannot be counted per
    // connection.
    const auto create = [&] {
        testsupport::ApiClient client("127.0.0.1", server.Port());
        return client.FetchTokens(settings.clientCredentials);
    };
    EXPECT_EQ(create()->status, 200);
    clock.Advance(59);
    EXPECT_EQ(create()->status, 200);
    // The accounts so far were created at seconds 0 and 59. At 59 a third is one too many, and one
    // second is left of the minute that began with the first, hence the Retry-After of 1.
    const httplib::Result refused = create();
    EXPECT_EQ(refused->status, 429);
    EXPECT_EQ(refused->get_header_value("Retry-After"), "1");
    clock.Advance(1);
    EXPECT_EQ(create()->status, 200);
}

}  // namespace
