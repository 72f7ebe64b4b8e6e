#pragma once

#include <stdexcept>
#include <string>

namespace slotserver {

// A request the server refuses: the status goes to the client, the message to
// the client's body and to the access log. Never carries a secret.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, const std::string& message) : std::runtime_error(message), _status(status) {}
    int Status() const { return _status; }

private:
    int _status;
};

}  // namespace slotserver
