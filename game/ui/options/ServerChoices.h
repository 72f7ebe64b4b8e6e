#pragma once

#include <string>
#include <vector>

// The server base addresses a development build may switch to: the
// settings' devServers and, when this run started one, the embedded server.
class ServerChoices {
public:
    static const std::vector<std::string>& All() { return Stored(); }
    static void Use(std::vector<std::string> addresses) { Stored() = std::move(addresses); }
    // Adds an address once.
    static void Add(const std::string& address);

private:
    static std::vector<std::string>& Stored() {
        static std::vector<std::string> addresses;
        return addresses;
    }
};
