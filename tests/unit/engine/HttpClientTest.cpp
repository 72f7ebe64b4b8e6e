/*
 * Tests the HTTP client with requests it refuses by itself, so the results do not depend on a
 * server. Send() only queues a request and returns a handle; the callback runs later, inside
 * Poll(). The later tests use this to destroy the client, cancel another request or throw from
 * within a callback.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

namespace {

using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;

// Requests that fail before anything is sent: no network is needed.
struct RefusedRequestCase {
    const char* name;
    HttpRequest request;
    const char* errorPart;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const RefusedRequestCase& refused, std::ostream* out) { *out << refused.name; }

class HttpClientRefuses : public testing::TestWithParam<RefusedRequestCase> {};

TEST_P(HttpClientRefuses, AtTheNextPollNeverInsideSend) {
    HttpClient client;
    std::optional<HttpResponse> answer;
    auto handle = client.Send(GetParam().request, [&](const HttpResponse& response) { answer = response; });
    // Even a request that is bound to fail is still pending here. A caller can therefore store the
    // handle before its callback runs.
    EXPECT_FALSE(answer);
    EXPECT_TRUE(handle.IsPending());
    EXPECT_EQ(client.InFlight(), 1u);

    // Bounded to 100 rounds of at most 100 ms waiting, so a lost answer fails the test after about
    // ten seconds instead of hanging it.
    for (int frame = 0; frame < 100 && !answer; ++frame) {
        client.WaitForActivity(std::chrono::milliseconds(100));
        client.Poll();
    }

    ASSERT_TRUE(answer);
    // Status 0 marks a request that got no HTTP answer; the reason is in the error text.
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->error.find(GetParam().errorPart), std::string::npos) << answer->error;
    EXPECT_FALSE(handle.IsPending());
    EXPECT_EQ(client.InFlight(), 0u);
}

// A line break in a header value or a colon in a header name could turn one header into another,
// so both are refused before sending.
INSTANTIATE_TEST_SUITE_P(
    BadRequests, HttpClientRefuses,
    testing::Values(RefusedRequestCase{"HeaderInjection",
                                       {HttpMethod::Get, "http://127.0.0.1:1/", {{"X-A", "b\r\nX-Evil: 1"}}, {}, {}},
                                       "invalid request header"},
                    RefusedRequestCase{"HeaderNameWithColon",
                                       {HttpMethod::Get, "http://127.0.0.1:1/", {{"X-A: b", "c"}}, {}, {}},
                                       "invalid request header"},
                    RefusedRequestCase{"FileScheme", {HttpMethod::Get, "file:///etc/passwd", {}, {}, {}}, "file"},
                    RefusedRequestCase{"MalformedAddress", {HttpMethod::Post, "http://", {}, "x", {}}, "URL"}),
    [](const auto& info) { return info.param.name; });

TEST(HttpClient, CallbackMayDestroyItsClient) {
    auto client = std::make_unique<HttpClient>();
    int calls = 0;
    const auto dropClient = [&](const HttpResponse&) {
        ++calls;
        // Destroys the client while its own Poll() is still running. Poll() must not touch the
        // client after this callback, so the second request's callback is not called and the count
        // stays 1.
        client.reset();
    };
    client->Send({HttpMethod::Get, "file:///a", {}, {}, {}}, dropClient);
    client->Send({HttpMethod::Get, "file:///b", {}, {}, {}}, dropClient);

    client->Poll();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client, nullptr);
}

TEST(HttpClient, CallbackMayCancelAnotherFinishedRequest) {
    HttpClient client;
    int secondCalls = 0;
    engine::HttpRequestHandle second;
    // The handle is captured by reference and assigned on the next line, which works because no
    // callback runs inside Send().
    client.Send({HttpMethod::Get, "file:///a", {}, {}, {}}, [&](const HttpResponse&) { second.Cancel(); });
    second = client.Send({HttpMethod::Get, "file:///b", {}, {}, {}}, [&](const HttpResponse&) { ++secondCalls; });

    client.Poll();

    // Both requests are finished in the same Poll(), yet the cancelled one must be skipped, though
    // its result is already there.
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClient, ACallbackThrowingAnyTypeIsContainedAndLaterPollsStillCallBack) {
    HttpClient client;
    int laterCalls = 0;
    // An int is not a std::exception, so catching only that type would let this one escape.
    client.Send({HttpMethod::Get, "file:///a", {}, {}, {}}, [](const HttpResponse&) { throw 42; });

    EXPECT_NO_THROW(client.Poll());
    client.Send({HttpMethod::Get, "file:///b", {}, {}, {}}, [&](const HttpResponse&) { ++laterCalls; });
    client.Poll();

    EXPECT_EQ(laterCalls, 1);
}

TEST(HttpClient, HandleOutlivingItsClientIsInert) {
    engine::HttpRequestHandle handle;
    {
        HttpClient client;
        handle = client.Send({HttpMethod::Get, "file:///a", {}, {}, {}}, [](const HttpResponse&) {});
    }
    // The client went away with its request unanswered. The handle must notice that and neither
    // report it as pending nor reach into the client.
    EXPECT_FALSE(handle.IsPending());
    handle.Cancel();
}

}  // namespace
