/*
 * Connects the window's buttons to their operations once, in Awake. The links go through LinkPopup
 * and acceptance goes to Terms; nothing here hides the window, so whoever shows it must react to
 * the acceptance.
 */
#include "game/startup/TermsWindow.h"

#include "engine/app/Application.h"
#include "game/startup/Terms.h"
#include "game/ui/LinkPopup.h"

void TermsWindow::Awake() {
    // The buttons are parts of this window and go with it, so `this` outlives their events.
    const auto wire = [](const engine::Ref<engine::Button>& button, auto call) {
        // A button the scene left unset is skipped, and the others still work.
        if (button) button->onClick.Subscribe(call);
    };
    wire(acceptButton, [this] { Accept(); });
    wire(closeGameButton, [this] { CloseGame(); });
    wire(termsOfServiceButton, [this] { ToTermsOfService(); });
    wire(privacyPolicyButton, [this] { ToPrivacyPolicy(); });
}

void TermsWindow::ToTermsOfService() { LinkPopup::Open(Terms::TERMS_OF_SERVICE()); }

void TermsWindow::ToPrivacyPolicy() { LinkPopup::Open(Terms::PRIVACY_POLICY()); }

void TermsWindow::Accept() { Terms::AcceptTerms(); }

void TermsWindow::CloseGame() { engine::Application::Quit(); }
