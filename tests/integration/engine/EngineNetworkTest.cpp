#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/TestDriver.h"

namespace {

// On the virtual clock a frame takes microseconds; only the frame's wait for
// network activity lets a loopback answer arrive within a few frames.
TEST(EngineNetwork, OnTheVirtualClockARequestCompletesWithinAFewFrames) {
    httplib::Server server;
    server.Get("/isalive", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{}", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    // Bound and listening already: connections queue until the accept loop runs.
    std::thread serving([&server] { server.listen_after_bind(); });

    {
        engine::TestDriver driver;
        std::optional<long> status;
        engine::HttpRequest request;
        request.url = "http://127.0.0.1:" + std::to_string(port) + "/isalive";
        driver.GetEngine().Http().Send(request,
                                       [&status](const engine::HttpResponse& response) { status = response.status; });
        EXPECT_FALSE(status);  // never inside Send

        int frames = 0;
        while (!status && frames < 10) {
            driver.RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(status, 200);
        EXPECT_LT(frames, 10);
    }
    // stop() before the accept loop has begun would be undone by its start.
    while (!server.is_running()) std::this_thread::yield();
    server.stop();
    serving.join();
}

}  // namespace
