/*
 * Exercises HttpClient over real loopback sockets against a server running in the same process.
 * Handlers run on the server's threads, while the client is driven from the test's own thread by
 * waiting and polling. The tests cover what is sent and received, error statuses, timeouts,
 * refused connections, cancelling, and the split between moving a transfer on and calling back.
 * Tests with a slow route hold its handler at a gate, which must be opened before the server is
 * destroyed.
 */
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;

// An HTTP server on a free loopback port, answering on its own threads.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
        routes(_server);
        // Binding before the thread starts makes the port known to Url at once, and connections
        // can queue until the accept loop runs.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        _server.stop();
        // The serving thread ends only after its running handlers have, so a handler still held at
        // a closed gate would block here for good.
        _thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

// Holds back a handler until the test lets it go.
class Gate {
public:
    void Wait() {
        std::unique_lock lock(_mutex);
        // The condition is checked before sleeping, so a handler that arrives after Open passes
        // straight through. The gate never closes again.
        _changed.wait(lock, [this] { return _open; });
    }
    void Open() {
        {
            std::scoped_lock lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
};

// "/slow" answers only once the gate opens.
void AddSlowRoute(httplib::Server& routes, Gate& gate) {
    routes.Get("/slow", [&gate](const httplib::Request&, httplib::Response& response) {
        gate.Wait();
        response.set_content("late", "text/plain");
    });
}

// Drives the client the way the engine loop does, until the answer is in.
std::optional<HttpResponse> Exchange(HttpClient& client, HttpRequest request) {
    // Stays empty if no callback comes within ten seconds, which the tests catch with
    // ASSERT_TRUE(answer).
    std::optional<HttpResponse> answer;
    client.Send(std::move(request), [&answer](const HttpResponse& response) { answer = response; });
    // Longer than the 200 ms and 5 s limits the requests carry, so a request's own timeout is
    // reported first and this one only stops a hung test.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        // The short wait lets the loop look at its deadline again even when the network stays
        // silent. The callback that fills the answer runs from Poll.
        client.WaitForActivity(100ms);
        client.Poll();
    }
    return answer;
}

TEST(HttpClientLoopback, GetDeliversStatusBodyAndHeadersBothWays) {
    std::string seenAuthorization;
    LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/player", [&](const httplib::Request& request, httplib::Response& response) {
            // Written on a server thread, and read by the test only after the answer has arrived.
            seenAuthorization = request.get_header_value("Authorization");
            response.set_header("X-response-time", "2024-05-01T10:00:00");
            response.set_content(R"({"balance":5})", "application/json");
        });
    });
    HttpClient client;

    const auto answer =
        Exchange(client, {HttpMethod::Get, server.Url("/player"), {{"Authorization", "Bearer abc"}}, {}, 5s});

    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, R"({"balance":5})");
    EXPECT_EQ(answer->error, "");
    // Spelt in another case than the server sent it, because header names are matched without
    // regard to case.
    EXPECT_EQ(answer->Header("x-RESPONSE-time"), "2024-05-01T10:00:00");
    EXPECT_EQ(answer->Header("Content-Type"), "application/json");
    EXPECT_EQ(answer->Header("X-Missing"), std::nullopt);
    EXPECT_EQ(seenAuthorization, "Bearer abc");
    // A request stops counting as in flight once its callback has run.
    EXPECT_EQ(client.InFlight(), 0u);
}

// The body is a single zero byte. A client that measured it as a C string would send nothing, and
// the comparison with a one-byte string would fail.
TEST(HttpClientLoopback, PostSendsTheBodyByteForByte) {
    std::string seenBody;
    std::string seenType;
    LoopbackServer server([&](httplib::Server& routes) {
        routes.Post("/auth/tokens", [&](const httplib::Request& request, httplib::Response& response) {
            seenBody = request.body;
            seenType = request.get_header_value("Content-Type");
            response.set_content("dG9rZW5z", "text/plain");
        });
    });
    HttpClient client;

    const auto answer = Exchange(client,
                                 {HttpMethod::Post,
                                  server.Url("/auth/tokens"),
                                  {{"Content-Type", "application/json"}},
                                  std::string(1, '\0'),
                                  5s});

    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "dG9rZW5z");
    EXPECT_EQ(seenBody, std::string(1, '\0'));
    EXPECT_EQ(seenType, "application/json");
}

TEST(HttpClientLoopback, ErrorStatusesArriveAsAnswersNotTransportErrors) {
    LoopbackServer server([](httplib::Server& routes) {
        routes.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            // Gives the 303 somewhere to lead: a client that followed it would report 200 and
            // "followed" instead of 303 and "body of 303".
            response.set_header("Location", "/elsewhere");
            response.set_content("body of " + std::string(request.matches[1]), "text/plain");
        });
        routes.Get("/elsewhere", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("followed", "text/plain");
        });
    });
    HttpClient client;

    // 303 included: redirects are the caller's to handle, never followed.
    for (const int status : {201, 303, 400, 401, 426, 428, 500, 503, 504}) {
        // Names the status in the message when a check inside the loop fails.
        SCOPED_TRACE(status);
        const auto answer =
            Exchange(client, {HttpMethod::Get, server.Url("/status/" + std::to_string(status)), {}, {}, 5s});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, status);
        EXPECT_EQ(answer->body, "body of " + std::to_string(status));
        // Even a 500 or 503 is a complete HTTP exchange. Transport errors are kept for requests
        // that got no answer, as in the refused connection below.
        EXPECT_FALSE(answer->HasTransportError());
    }
}

TEST(HttpClientLoopback, SlowAnswerEndsWithATimeOut) {
    // Declared before the server so that it is destroyed after it, since the handler refers to it
    // until the server's thread has been joined.
    Gate gate;
    LoopbackServer server([&](httplib::Server& routes) { AddSlowRoute(routes, gate); });
    HttpClient client;

    const auto answer = Exchange(client, {HttpMethod::Get, server.Url("/slow"), {}, {}, 200ms});
    // Opened before the assertions: a failing ASSERT leaves the test at once, and the server's
    // destructor would then wait for a handler that is still held.
    gate.Open();

    ASSERT_TRUE(answer);
    // Status 0 stands for no HTTP answer at all. The reason is in the error text.
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->error.find("timed out"), std::string::npos) << answer->error;
    EXPECT_EQ(answer->body, "");
}

TEST(HttpClientLoopback, RefusedConnectionIsATransportError) {
    // A bound socket that never listens: connecting to it is refused, and no
    // other program can take the port meanwhile.
    const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one. The chosen port is read back below
    // with getsockname.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/player";
    HttpClient client;

    // The socket stays open until the exchange is over, which keeps the port reserved.
    const auto answer = Exchange(client, {HttpMethod::Get, url, {}, {}, 5s});
    ::close(socketFd);

    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_TRUE(answer->HasTransportError());
}

TEST(HttpClientLoopback, CancelledRequestNeverCallsBack) {
    Gate gate;
    LoopbackServer server([&](httplib::Server& routes) {
        AddSlowRoute(routes, gate);
        routes.Get("/fast", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("fast", "text/plain");
        });
    });
    HttpClient client;
    bool slowCalled = false;
    // The handle is kept because cancelling goes through it.
    auto slow = client.Send({HttpMethod::Get, server.Url("/slow"), {}, {}, 5s},
                            [&](const HttpResponse&) { slowCalled = true; });
    ASSERT_TRUE(slow.IsPending());

    // Cancelled while the handler is still held at the gate, so the answer cannot have arrived
    // first.
    slow.Cancel();
    gate.Open();
    // Another exchange on the same client runs to its end meanwhile.
    const auto fast = Exchange(client, {HttpMethod::Get, server.Url("/fast"), {}, {}, 5s});

    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->body, "fast");
    // The exchange above polled this same client after the gate had opened, so a late answer to
    // the cancelled request had its chance to call back.
    EXPECT_FALSE(slowCalled);
    EXPECT_FALSE(slow.IsPending());
    EXPECT_EQ(client.InFlight(), 0u);
}

// Between frames the program moves transfers on: an answer that came in
// meanwhile waits for the next Poll, which calls it back at once.
TEST(HttpClientLoopback, MovingOnTakesTheAnswerInAndLeavesTheCallbackToPoll) {
    LoopbackServer server([](httplib::Server& routes) {
        routes.Get("/fast", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("fast", "text/plain");
        });
    });
    HttpClient client;
    std::optional<std::string> body;
    // Neither waiting nor polling follows here, so MoveOnUntil alone has to carry the transfer.
    client.Send({HttpMethod::Get, server.Url("/fast"), {}, {}, 5s},
                [&body](const HttpResponse& response) { body = response.body; });

    client.MoveOnUntil(std::chrono::steady_clock::now() + 10s);  // ends with the transfer

    EXPECT_FALSE(body);
    // The transfer is finished but still counted, because its callback has not run.
    EXPECT_EQ(client.InFlight(), 1u);
    // One Poll is enough: the answer is already in, so there is nothing left to wait for.
    client.Poll();
    EXPECT_EQ(body, "fast");
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClientLoopback, MovingOnEndsAtItsDeadlineWithTheAnswerStillToCome) {
    Gate gate;
    LoopbackServer server([&](httplib::Server& routes) { AddSlowRoute(routes, gate); });
    HttpClient client;
    bool called = false;
    auto slow = client.Send({HttpMethod::Get, server.Url("/slow"), {}, {}, 5s},
                            [&called](const HttpResponse&) { called = true; });

    // The gate is closed, so no answer can end this call early and only the 20 ms deadline does.
    client.MoveOnUntil(std::chrono::steady_clock::now() + 20ms);

    // Reaching the deadline gives up the wait, not the request, which the second MoveOnUntil
    // completes.
    EXPECT_TRUE(slow.IsPending());
    gate.Open();
    // The ten seconds are only an upper limit, as the call returns once the transfer is done.
    client.MoveOnUntil(std::chrono::steady_clock::now() + 10s);
    client.Poll();
    EXPECT_TRUE(called);
}

}  // namespace
