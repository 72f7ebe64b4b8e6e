#pragma once

#include <string>
#include <vector>

#include "platform/gallery/LocalGallery.h"

namespace engine {
class GameObject;
}
class FriendProfile;
class ProfileWindow;

// The profile window and what it shows: the player's card, the rename
// dialog, the gifts and friends tabs, a friend's entry, and the chooser of
// the local gallery.
class ProfileTemplates {
public:
    static constexpr const char* SOCIAL_BUTTONS = "SocialButtons";

    static ProfileWindow& BuildProfileWindow(engine::GameObject& parent);
    static FriendProfile& BuildFriend(engine::GameObject& parent);
    // The local gallery's presenter: the chooser over the current scene's UI
    // root (none without one: the pick ends as cancelled).
    static void PresentGallery(const std::string& title, const std::vector<platform::LocalGallery::Offer>& offers,
                               platform::LocalGallery::Chosen chosen);

private:
    static void PlayerCard(engine::GameObject& frame, ProfileWindow& window);
    static void Tabs(engine::GameObject& frame, ProfileWindow& window);
    static void GiftsPanel(engine::GameObject& frame, ProfileWindow& window);
    static void FriendsPanel(engine::GameObject& frame, ProfileWindow& window);
    static void RenameDialog(engine::GameObject& root, ProfileWindow& window);
};
