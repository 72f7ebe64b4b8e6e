/*
 * Keeps the acceptance flag in the shared preferences and the two page addresses in static
 * strings.
 */
#include "game/startup/Terms.h"

#include "engine/storage/Preferences.h"

void Terms::SetPages(std::string privacyPolicy, std::string termsOfService) {
    _privacyPolicy = std::move(privacyPolicy);
    _termsOfService = std::move(termsOfService);
}

bool Terms::IsAcceptedTerms() { return engine::Preferences::Shared().GetInt(ID_TERMS, 0) != 0; }

void Terms::AcceptTerms() {
    // Stored before the event, so a listener asking IsAcceptedTerms already gets true.
    engine::Preferences::Shared().SetInt(ID_TERMS, 1);
    OnAcceptedTerms.Invoke();
}
