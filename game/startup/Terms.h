#pragma once

#include <string>

#include "engine/events/Event.h"

// The player's acceptance of the terms of service and privacy policy, kept as
// the stored preference ID_TERMS (1 once accepted; missing counts as 0).
class Terms {
public:
    static constexpr const char* ID_TERMS = "_acceptedTerms";

    // Raised by AcceptTerms.
    static inline engine::Event<> OnAcceptedTerms;

    // The two web pages (settings of the build).
    static const std::string& PRIVACY_POLICY() { return _privacyPolicy; }
    static const std::string& TERMS_OF_SERVICE() { return _termsOfService; }
    static void SetPages(std::string privacyPolicy, std::string termsOfService);

    static bool IsAcceptedTerms();
    static void AcceptTerms();

private:
    static inline std::string _privacyPolicy;
    static inline std::string _termsOfService;
};
