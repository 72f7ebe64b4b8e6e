#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <thread>

namespace slotserver {

// What one connection may cost the server: how large a request may be, how
// long each stage of reading it may take, how many may be open, and how
// many threads serve them all.
struct HttpLimits {
    static int HalfTheCores() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 2, 8); }

    std::size_t maxHeaderBytes = 16 * 1024;  // 431 beyond
    std::size_t maxBodyBytes = 64 * 1024;  // 413 as soon as the body passes it
    std::chrono::milliseconds idle{30000};  // waiting for the first byte of the next request
    std::chrono::milliseconds header{10000};  // first byte to the end of the headers
    std::chrono::milliseconds request{30000};  // first byte to the end of the body
    std::chrono::milliseconds write{30000};  // sending the answer
    std::chrono::milliseconds linger{2000};  // draining what a refused client still sends
    std::chrono::milliseconds drain{10000};  // a stop waits this long for the requests in flight
    int maxConnections = 10000;  // accepted beyond: answered 503 and closed
    std::size_t maxBodyBytesInFlight = 64 * 1024 * 1024;  // held by unfinished bodies of all connections; 503 beyond
    // Kept free of connections for the database's files and sockets and the log.
    int reservedDescriptors = 512;
    int ioThreads = HalfTheCores();  // reading, writing and the requests that never wait
    int workerThreads = 64;  // the requests that may wait on the database; each spin in a commit batch holds one
    std::size_t queuedPerPlayer = 32;  // a sender's requests waiting for its one running; 429 beyond
};

}  // namespace slotserver
