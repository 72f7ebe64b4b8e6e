#pragma once

#include <string>
#include <utility>

// The outside addresses the options window and the rate-us popup open: the
// build's settings, never written in the code.
struct OptionLinks {
    std::string storePage;
    std::string credits;
    std::string privacyPolicy;
    std::string termsOfService;
    std::string supportEmail;

    static const OptionLinks& Current() { return Stored(); }
    static void Use(OptionLinks links) { Stored() = std::move(links); }

private:
    static OptionLinks& Stored() {
        static OptionLinks links;
        return links;
    }
};
