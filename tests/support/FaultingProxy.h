#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testsupport {

// A loopback HTTP proxy between the game and its server that fails the way a
// player's network does: it passes every request on, except those a rule
// names, whose answer it drops after the server applied the request, cuts
// half-way, or replaces with a status of its own without asking the server.
// Each request goes to the server on a connection of its own.
class FaultingProxy {
public:
    enum class Fault {
        DropAnswer,  // the server answers; the client gets no byte and a closed connection
        CutAnswer,  // the server answers; the client gets half of it and a closed connection
        Status,  // the proxy answers `status` itself; the server never sees the request
    };
    struct Rule {
        std::string pathEnd;  // a request whose path ends with this
        Fault fault = Fault::DropAnswer;
        int status = 0;
        int times = 1;  // how many such requests the rule fails
        int after = 0;  // how many such requests pass before it starts
    };

    explicit FaultingProxy(int serverPort);
    ~FaultingProxy();
    FaultingProxy(const FaultingProxy&) = delete;
    FaultingProxy& operator=(const FaultingProxy&) = delete;

    int Port() const { return _port; }
    void Add(Rule rule);
    // Requests whose path ends with `pathEnd` that reached the server.
    int Forwarded(std::string_view pathEnd) const;

private:
    void AcceptLoop();
    void Serve(int client);
    std::optional<Rule> Take(std::string_view path);
    void Count(const std::string& path);

    const int _serverPort;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;  // guards what follows
    std::vector<Rule> _rules;
    std::vector<std::string> _forwarded;
    std::vector<int> _clients;
    std::vector<std::thread> _threads;
    std::thread _acceptor;
};

}  // namespace testsupport
