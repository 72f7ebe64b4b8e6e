#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A loopback TCP port that passes each connection through to a Unix socket
// (a PostgreSQL cluster's) until it is frozen: then it keeps every
// connection, old and new, open and passes nothing on, as a database whose
// processes were stopped would. Thawed, it drops the connections it froze
// and passes new ones through again.
class FreezingProxy {
public:
    explicit FreezingProxy(std::string unixSocket);
    ~FreezingProxy();
    FreezingProxy(const FreezingProxy&) = delete;
    FreezingProxy& operator=(const FreezingProxy&) = delete;

    int Port() const { return _port; }
    void Freeze();
    void Thaw();

    // The Unix socket of the cluster whose libpq URL is `url`
    // ("postgresql:///db?host=DIR&port=N…").
    static std::string SocketOf(const std::string& url);

private:
    struct Pair {
        int client;
        int server;
    };

    void Loop();
    void Accept();
    // False when either side has closed.
    bool Pass(int from, int to);
    void DropAll();
    void Wake();

    const std::string _unixSocket;
    int _listener = -1;
    int _port = 0;
    int _wake[2] = {-1, -1};
    std::atomic<bool> _frozen = false;
    std::atomic<bool> _thawing = false;
    std::atomic<bool> _stopping = false;
    std::vector<Pair> _pairs;  // the loop's own
    std::thread _thread;
};

}  // namespace testsupport
