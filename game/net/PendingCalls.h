#pragma once

#include <functional>
#include <vector>

// Calls that must wait for something (the embedded server's address) and
// then run in the order they were made. Once opened, a call runs at once.
class PendingCalls {
public:
    explicit PendingCalls(bool open) : _open(open) {}

    void Run(std::function<void()> call);
    // Runs the waiting calls in order; calls they make run at once.
    void Open();
    bool IsOpen() const { return _open; }
    bool HasWaiting() const { return !_waiting.empty(); }

private:
    bool _open;
    std::vector<std::function<void()>> _waiting;
};
