/*
 * Show reveals the panel and keeps the caller's callback; the rate and close buttons both end in
 * Close, which hides the panel and runs that callback.
 */
#include "game/ui/options/RateUsPopup.h"

#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "game/services/GARequests.h"
#include "game/ui/LinkPopup.h"

void RateUsPopup::Start() {
    if (_rateBtn) _rateBtn->onClick.Subscribe([this] { Rate(); });
    if (_closeBtn) _closeBtn->onClick.Subscribe([this] { Close(); });
    GARequests::RateUs();
}

void RateUsPopup::Show(std::function<void()> OnClose) {
    if (_background) _background->SetActive(true);
    if (_popupPanel) {
        _popupPanel->SetActive(true);
        // Unscaled: the popup shows over windows that pause the game.
        engine::Tweens::ShakeScale(*_popupPanel, {0.5f, 0.5f}, 0.3f, 10, 90, true).SetUnscaled();
    }
    _onClose = std::move(OnClose);
}

void RateUsPopup::Rate() {
    engine::Preferences::Shared().SetInt(RATED_KEY, 1);
    LinkPopup::Open(_playStoreLink);
    Close();
}

void RateUsPopup::Close() {
    if (_background) _background->SetActive(false);
    if (_popupPanel) _popupPanel->SetActive(false);
    // The callback leaves the member before it runs, so a second Close calls nothing, and a Show
    // made from inside it keeps its new callback.
    if (auto onClose = std::exchange(_onClose, nullptr)) onClose();
}
