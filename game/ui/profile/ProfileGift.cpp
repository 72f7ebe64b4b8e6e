/*
 * Fills in a gift's date when it starts and removes the gift when its thanks button is pressed.
 */
#include "game/ui/profile/ProfileGift.h"

#include <array>
#include <ctime>

#include "engine/core/GameObject.h"

std::string ProfileGift::DateText(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    std::array<char, 32> text{};
    // The text takes 19 characters, well within the 32; strftime returns the length without the
    // closing null.
    const std::size_t length = std::strftime(text.data(), text.size(), "%m/%d/%Y %H:%M:%S", &local);
    return std::string(text.data(), length);
}

void ProfileGift::Start() {
    if (dateOfGift) dateOfGift->text = DateText(std::time(nullptr));
    if (thanksButton) {
        _thanksSubscription = thanksButton->onClick.Subscribe([this] { engine::GameObject::Destroy(Owner()); });
    }
}

void ProfileGift::OnDestroy() {
    // The handler captures this gift, so it goes with it.
    if (thanksButton) thanksButton->onClick.Unsubscribe(_thanksSubscription);
}
