/*
 * Each showing starts busy, with the animation on and the button row hidden, until ShowResetButton
 * reveals the row. The reset button and Back then both hide the popup through ResetBtn.
 */
#include "game/ui/ErrorPopup.h"

#include "game/services/GARequests.h"

void ErrorPopup::Start() {
    if (resetButton) _resetSubscription = resetButton->onClick.Subscribe([this] { ResetBtn(); });
    if (processAnim) processAnim->SetActive(true);
}

void ErrorPopup::OnDestroy() {
    if (resetButton) resetButton->onClick.Unsubscribe(_resetSubscription);
    Popup::OnDestroy();
}

void ErrorPopup::Show() {
    // The base call does nothing on a popup already open, but the lines below still return it to
    // the busy state and report the error again.
    Popup::Show();
    if (processAnim) processAnim->SetActive(true);
    if (botomUI) botomUI->SetActive(false);
    GARequests::Error();
}

void ErrorPopup::SetHeader(const std::string& text) {
    if (errorHeader) errorHeader->text = text;
}

void ErrorPopup::SetErrorText(const std::string& text) {
    if (errorDescription) errorDescription->text = text;
}

void ErrorPopup::ShowResetButton() {
    if (botomUI) botomUI->SetActive(true);
}

bool ErrorPopup::Back() {
    if (!botomUI || !botomUI->ActiveInHierarchy()) return false;
    ResetBtn();
    return true;
}
