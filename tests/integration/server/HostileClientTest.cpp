/*
 * Checks that clients which stall, flood the server or frame their requests unclearly are cut off
 * or refused while others are still served. The fixture starts a GameServer inside the test
 * process with short deadlines, and the tests mostly write raw bytes that an HTTP library would
 * not send. They then read until the server closes the connection, and judge the status, the
 * closing or the access log. The last test concerns a balance at its limit instead, and changes
 * the server's database file directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <httplib.h>

#include "server/GameServer.h"
#include "server/admin/AdminCommands.h"
#include "server/game/BalanceRule.h"
#include "server/storage/Database.h"
#include "tests/integration/server/ApiClient.h"
#include "tests/support/RawConnection.h"
#include "tests/support/ServerTestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using testsupport::RawConnection;

// Far longer than any deadline below: a wait that reaches it means the
// server never acted.
constexpr auto GIVE_UP = 10s;
// Each of these holds a connection with an unfinished header while a further client asks for
// /isalive.
constexpr int SLOW_CLIENTS = 48;
constexpr int IDLE_CLIENTS = 200;
// What a refused client may have sent before its answer: the cap, the
// lingering drain and the socket buffers, far below the floods' sizes.
constexpr std::size_t MAX_FLOOD_BEFORE_ANSWER = 8 * 1024 * 1024;
// It is 14 bytes long, which the HEAD test expects as the Content-Length.
constexpr const char* ALIVE = "{\"alive\":true}";  // what /isalive answers

// A server whose deadlines are short enough for a test to see them pass.
class HostileClient : public ::testing::Test {
protected:
    HostileClient() : settings(testsupport::ShippedServerSettings()) {
        slotserver::ServerOptions options = testsupport::ServerOptionsIn(dir);
        // The header deadline is half the request deadline, so a client stuck in its headers goes
        // after 300 ms and one stuck in its body after 600 ms. All are far below GIVE_UP, which
        // leaves room for a slow machine.
        options.http.idle = 300ms;
        options.http.header = 300ms;
        options.http.request = 600ms;
        options.http.linger = 200ms;
        server.Start(settings, options);
    }

    std::unique_ptr<RawConnection> Connect() { return std::make_unique<RawConnection>(server.Port()); }

    // A new client's /isalive, on a connection of its own.
    int IsAliveStatus() {
        httplib::Client client("127.0.0.1", server.Port());
        client.set_read_timeout(std::chrono::duration_cast<std::chrono::seconds>(GIVE_UP).count());
        const httplib::Result result = client.Get("/isalive");
        // 0 stands for no answer at all, which no HTTP status can be mistaken for.
        return result ? result->status : 0;
    }

    std::string AccessLog() const {
        // Opened anew on each call, so it sees what has been logged up to then. If the file cannot
        // be opened the text is empty, so a search for something absent proves little without a
        // search for something present.
        std::ifstream in(dir.File("access.log"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Sends `piece` again and again until the server answers; answers the
    // status and counts what was sent.
    static int FloodUntilAnswered(RawConnection& connection, const std::string& start, const std::string& piece,
                                  std::size_t& sent) {
        sent = 0;
        if (!connection.Send(start)) return 0;
        // Readable(0ms) only polls, so pieces follow each other without a pause until the first
        // byte of an answer arrives. The size bound ends the loop if none ever does.
        while (sent < MAX_FLOOD_BEFORE_ANSWER && !connection.Readable(0ms)) {
            // A failed send is not an error here: the server may have closed its side after
            // answering, and that answer is still read below.
            if (!connection.Send(piece)) break;
            sent += piece.size();
        }
        return RawConnection::StatusOf(connection.ReadUntilClosed(GIVE_UP));
    }

    // Members are destroyed in reverse order, so the server goes before the folder that holds its
    // database and log.
    testsupport::TempFolder dir;
    slotserver::ServerSettings settings;
    slotserver::GameServer server;
};

TEST_F(HostileClient, SlowClientsNeitherStallOthersNorOutliveTheirDeadlines) {
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < SLOW_CLIENTS; ++i) {
        slow.push_back(Connect());
        // The header line has no line end, so the server keeps waiting for the rest of the
        // headers.
        ASSERT_TRUE(slow.back()->Send("GET /isalive HTTP/1.1\r\nHost: x\r\nX-Slow: "));
    }
    RawConnection slowBody(server.Port());
    // Twenty bytes are announced and one is sent, so only the request deadline can end this one.
    ASSERT_TRUE(slowBody.Send(std::string("POST ") + testsupport::ApiClient::BASE +
                              "/setname HTTP/1.1\r\nHost: x\r\nApi-Version: 2\r\nContent-Length: 20\r\n\r\n{"));
    // Asked while the slow connections have only just been opened, so a server that gave each of
    // them its full attention would fail here.
    EXPECT_EQ(IsAliveStatus(), 200);
    bool bodyCutOff = false;
    // The connection is closed without any answer.
    EXPECT_EQ(slowBody.ReadUntilClosed(GIVE_UP, &bodyCutOff), "");
    EXPECT_TRUE(bodyCutOff) << "a body that never ends outlived the request deadline";
    // One more byte now and then does not buy more time: the deadline runs from the first byte.
    const auto start = std::chrono::steady_clock::now();
    bool closed = false;
    while (!closed && std::chrono::steady_clock::now() - start < GIVE_UP) {
        // A failed send and a readable socket both show that the server has acted; the 50 ms wait
        // also spaces the bytes out.
        if (!slow[0]->Send("a")) break;
        closed = slow[0]->Readable(50ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, GIVE_UP) << "a trickling client was never cut off";
    for (auto& connection : slow) {
        bool gone = false;
        connection->ReadUntilClosed(GIVE_UP, &gone);
        EXPECT_TRUE(gone);
    }
}

TEST_F(HostileClient, IdleConnectionsNeitherStallOthersNorOutliveTheIdleDeadline) {
    // Half never send a byte; half are kept alive after one answered request.
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < IDLE_CLIENTS; ++i) {
        idle.push_back(Connect());
        ASSERT_TRUE(idle.back()->IsOpen());
        // Odd connections send a request and leave the answer unread until the loop further down;
        // even ones stay silent.
        if (i % 2 == 1) {
            ASSERT_TRUE(idle.back()->Send("GET /isalive HTTP/1.1\r\nHost: x\r\n\r\n"));
        }
    }
    testsupport::ApiClient player("127.0.0.1", server.Port());
    const httplib::Result tokens = player.FetchTokens(settings.clientCredentials);
    // Checked before the status, because a result without a response must not be dereferenced.
    ASSERT_TRUE(tokens) << httplib::to_string(tokens.error());
    ASSERT_EQ(tokens->status, 200);
    EXPECT_EQ(IsAliveStatus(), 200);
    for (std::size_t i = 0; i < idle.size(); ++i) {
        bool gone = false;
        const std::string received = idle[i]->ReadUntilClosed(GIVE_UP, &gone);
        // A silent connection must be closed without a byte, which reads as status 0.
        EXPECT_EQ(RawConnection::StatusOf(received), i % 2 == 1 ? 200 : 0) << received;
        EXPECT_TRUE(gone);
    }
    // The player's own keep-alive connection has passed the idle deadline too:
    // the first use may find it cut, and the client library connects again.
    httplib::Result answer = player.Get("/player");
    if (!answer) answer = player.Get("/player");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
}

TEST_F(HostileClient, AKeepAliveConnectionServesRequestAfterRequestAndPipelines) {
    RawConnection connection(server.Port());
    const std::string isAlive = "GET /isalive HTTP/1.1\r\nHost: x\r\n\r\n";
    // All three requests go out in one send, so the server has to find the next one among bytes it
    // may already have read. The last asks for the close that lets ReadUntilClosed return.
    ASSERT_TRUE(connection.Send(isAlive + isAlive + "GET /isalive HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    bool closed = false;
    const std::string answers = connection.ReadUntilClosed(GIVE_UP, &closed);
    EXPECT_TRUE(closed);
    std::size_t count = 0;
    // Counts status lines, so an answer that was dropped or sent twice shows up as a number other
    // than 3.
    for (std::size_t at = answers.find("HTTP/1.1 200"); at != std::string::npos;
         at = answers.find("HTTP/1.1 200", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 3u) << answers;
}

TEST_F(HostileClient, ABodyIsRefusedAsSoonAsItPassesTheCapBeforeAnyTokenCheck) {
    const std::string head = std::string("POST ") + testsupport::ApiClient::BASE +
        "/spin HTTP/1.1\r\nHost: x\r\nApi-Version: 2\r\nContent-Type: application/json\r\n";
    {
        RawConnection chunked(server.Port());
        std::size_t sent = 0;
        // The chunk size is hexadecimal: 1000 is 4096 bytes. With its framing a piece is 4104
        // bytes, and that is what `sent` counts.
        const std::string chunk = "1000\r\n" + std::string(4096, 'a') + "\r\n";
        EXPECT_EQ(FloodUntilAnswered(chunked, head + "Transfer-Encoding: chunked\r\n\r\n", chunk, sent), 413);
        // The flood loop runs until `sent` reaches the bound if nothing is answered, so a smaller
        // value shows that the server cut in. The closing zero chunk is never sent, so the answer
        // cannot have waited for the end of the body.
        EXPECT_LT(sent, MAX_FLOOD_BEFORE_ANSWER);
    }
    {
        // A declared length over the cap is refused before a byte of the body.
        RawConnection declared(server.Port());
        // 268435456 bytes are 256 MiB, of which none is sent.
        ASSERT_TRUE(declared.Send(head + "Content-Length: 268435456\r\n\r\n"));
        const std::string answer = declared.ReadUntilClosed(GIVE_UP);
        EXPECT_EQ(RawConnection::StatusOf(answer), 413);
        EXPECT_NE(answer.find("X-Request-Id: "), std::string::npos) << answer;
    }
    // Neither request has an Authorization header, so a token check made first would have logged a
    // 401. The search for the 413 line shows that the log was really written.
    EXPECT_EQ(AccessLog().find(" 401 "), std::string::npos) << AccessLog();
    EXPECT_NE(AccessLog().find("POST /slots-app/api/spin 413"), std::string::npos) << AccessLog();
}

TEST_F(HostileClient, HeadersAreRefusedAsSoonAsTheyPassTheCap) {
    RawConnection connection(server.Port());
    std::size_t sent = 0;
    const std::string line = "X-Filler: " + std::string(1000, 'h') + "\r\n";
    // No blank line is ever sent, so the 431 has to come while the headers are still arriving.
    EXPECT_EQ(FloodUntilAnswered(connection, "GET /isalive HTTP/1.1\r\nHost: x\r\n", line, sent), 431);
    EXPECT_LT(sent, MAX_FLOOD_BEFORE_ANSWER);
    // Just under the cap is still served.
    RawConnection fits(server.Port());
    std::string headers = "GET /isalive HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
    while (headers.size() + line.size() < 15 * 1024) headers += line;
    ASSERT_TRUE(fits.Send(headers + "\r\n"));
    EXPECT_EQ(RawConnection::StatusOf(fits.ReadUntilClosed(GIVE_UP)), 200);
}

TEST_F(HostileClient, AMalformedOrRepeatedContentLengthIsRefusedAtOnce) {
    // `what` names the case in a failure message; `lengths` is the part of the headers that
    // differs.
    struct Case {
        const char* what;
        std::string lengths;
    };
    // Two equal lengths are refused just as two different ones are, whether in separate headers or
    // in a list.
    const std::vector<Case> cases = {
        {"negative", "Content-Length: -1\r\n"},
        {"not a number", "Content-Length: ten\r\n"},
        {"two headers", "Content-Length: 2\r\nContent-Length: 2\r\n"},
        {"two different headers", "Content-Length: 2\r\nContent-Length: 3\r\n"},
        {"a list", "Content-Length: 2, 2\r\n"},
        {"beside chunked", "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n"},
    };
    for (const Case& c : cases) {
        RawConnection connection(server.Port());
        // No body follows: a server that waited for one would close at the deadline without an answer.
        ASSERT_TRUE(connection.Send(std::string("POST ") + testsupport::ApiClient::BASE +
                                    "/setname HTTP/1.1\r\nHost: x\r\nApi-Version: 2\r\n" + c.lengths + "\r\n"));
        EXPECT_EQ(RawConnection::StatusOf(connection.ReadUntilClosed(GIVE_UP)), 400) << c.what;
    }
}

TEST_F(HostileClient, AmbiguousFramingIsRefusedAndWhatFollowsIsNeverServed) {
    struct Case {
        const char* what;
        std::string headers;  // after the request line
    };
    // Shared by the cases, so that each one departs from a plain request only in the point that
    // `what` names.
    const std::string host = "Host: x\r\n";
    const std::string version = "Api-Version: 2\r\n";
    const std::vector<Case> cases = {
        {"identity", host + version + "Transfer-Encoding: identity\r\n"},
        {"gzip", host + version + "Transfer-Encoding: gzip\r\n"},
        {"chunked, then identity", host + version + "Transfer-Encoding: chunked, identity\r\n"},
        {"chunked twice", host + version + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n"},
        {"two hosts", host + "Host: y\r\n" + version + "Content-Length: 0\r\n"},
        {"two versions", host + version + version + "Content-Length: 0\r\n"},
        {"two authorizations", host + version + "Authorization: Bearer a\r\nAuthorization: Bearer b\r\n"},
        {"two content types", host + version + "Content-Type: application/json\r\nContent-Type: text/plain\r\n"},
        {"HTTP/1.1 without a host", version + "Content-Length: 0\r\n"},
    };
    // Served as a request of its own by a server that framed the first one otherwise.
    const std::string hidden = "GET /isalive HTTP/1.1\r\nHost: x\r\n\r\n";
    for (const Case& c : cases) {
        RawConnection connection(server.Port());
        // The hidden request follows the blank line directly and in the same send, so it is there
        // to be served if the server goes on reading.
        ASSERT_TRUE(connection.Send(std::string("POST ") + testsupport::ApiClient::BASE + "/setname HTTP/1.1\r\n" +
                                    c.headers + "\r\n" + hidden));
        bool closed = false;
        const std::string answer = connection.ReadUntilClosed(GIVE_UP, &closed);
        EXPECT_EQ(RawConnection::StatusOf(answer), 400) << c.what;
        EXPECT_EQ(answer.find(ALIVE), std::string::npos) << c.what << ": " << answer;
        // When it is unclear where a request ends, so is where the next one starts, and the
        // connection cannot be used again.
        EXPECT_TRUE(closed) << c.what;
    }
}

TEST_F(HostileClient, AnEndpointsBadRequestClosesTheConnection) {
    RawConnection connection(server.Port());
    // The framing is sound here, since "junk" is exactly the four bytes announced, so the 400
    // comes from the endpoint. The request behind it must still go unanswered.
    ASSERT_TRUE(connection.Send(std::string("POST ") + testsupport::ApiClient::BASE +
                                "/auth/tokens HTTP/1.1\r\nHost: x\r\nApi-Version: 2\r\nContent-Length: 4\r\n\r\n"
                                "junk" +
                                "GET /isalive HTTP/1.1\r\nHost: x\r\n\r\n"));
    bool closed = false;
    const std::string answer = connection.ReadUntilClosed(GIVE_UP, &closed);
    EXPECT_EQ(RawConnection::StatusOf(answer), 400) << answer;
    EXPECT_EQ(answer.find(ALIVE), std::string::npos) << answer;
    EXPECT_TRUE(closed);
}

TEST_F(HostileClient, AHeadIsAnsweredWithoutABodyAndThePipelineStaysInStep) {
    RawConnection connection(server.Port());
    ASSERT_TRUE(connection.Send("HEAD /isalive HTTP/1.1\r\nHost: x\r\n\r\n"
                                "HEAD /nowhere HTTP/1.1\r\nHost: x\r\n\r\n"
                                "GET /isalive HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    const std::string answers = connection.ReadUntilClosed(GIVE_UP);
    // An answer to a HEAD ends at its blank line, so the next one has to start four bytes after
    // that line begins. A body sent by mistake would sit there and spoil the status read from that
    // position.
    const std::size_t second = answers.find("\r\n\r\n") + 4;
    const std::size_t third = answers.find("\r\n\r\n", second) + 4;
    ASSERT_EQ(RawConnection::StatusOf(answers), 200) << answers;
    EXPECT_NE(answers.find("Content-Length: 14\r\n"), std::string::npos) << "a HEAD has its GET's length";
    EXPECT_EQ(RawConnection::StatusOf(answers.substr(second)), 404) << answers;
    const std::string last = answers.substr(third);
    EXPECT_EQ(RawConnection::StatusOf(last), 200) << answers;
    EXPECT_TRUE(last.ends_with(std::string("\r\n\r\n") + ALIVE)) << answers;
}

TEST_F(HostileClient, BytesOfThePathThatAreNotPrintableAreLoggedEscaped) {
    RawConnection connection(server.Port());
    ASSERT_TRUE(connection.Send("GET /a%ff%0a%25b%20c HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    EXPECT_EQ(RawConnection::StatusOf(connection.ReadUntilClosed(GIVE_UP)), 404);
    const std::string log = AccessLog();
    // The lower-case %ff and %0a come back in capitals, so the log escapes the path itself. A raw
    // newline byte would have split the entry in two, and the percent sign is escaped so that it
    // cannot pass for an escape.
    EXPECT_NE(log.find(" GET /a%FF%0A%25b%20c 404 "), std::string::npos) << log;
    // The cast matters where char is signed: a byte such as 0xFF would be negative there and pass
    // the comparison.
    EXPECT_TRUE(std::all_of(log.begin(), log.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

TEST_F(HostileClient, ABalanceAtTheLimitRefusesTheRewardAndKeepsItsValue) {
    testsupport::ApiClient player("127.0.0.1", server.Port());
    ASSERT_EQ(player.FetchTokens(settings.clientCredentials)->status, 200);
    // Only 1000 can be added to this before the type overflows.
    const int64_t nearWrap = INT64_MAX - 1000;  // as an older server could have left it
    {
        slotserver::Database db(dir.File("server.db"));
        // Without a WHERE clause this changes every account; the only one here is the player's. It
        // goes straight to the table because the admin command checks its value, as the next
        // statement shows.
        db.Write([&] { db.Prepare("UPDATE accounts SET balance = ?1").Bind(1, nearWrap).Run(); });
        slotserver::AdminCommands admin(db);
        EXPECT_THROW(admin.SetBalance(admin.ResolvePlayer("latest"), slotserver::BalanceRule::MAX_BALANCE + 1),
                     slotserver::AdminError);
    }
    EXPECT_EQ(player.Post("/gettimedreward", {})->status, 400);
    // The refused reward must leave the stored value as it was, neither wrapped round nor lowered
    // to the limit.
    EXPECT_EQ(player.Player()["balance"], nearWrap);
}

}  // namespace
