#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/widgets/ContentSize.h"
#include "game/ui/widgets/ContentSizeMultiple.h"
#include "platform/gallery/GalleryPicker.h"

class FriendProfile;
class Player;
class ProfileTemplates;
struct Friend;

// The player's profile: name, balances, VIP mark, level and avatar, shown
// from the player model when it opens, read anew from the server each time,
// and redrawn whenever the model changes while it is open; renaming; an
// avatar picked from the gallery; the social friends (on the Friends tab,
// beside Gifts).
class ProfileWindow : public BaseWindow {
public:
    static constexpr int AVATAR_MAX_SIZE = 384;
    static constexpr const char* PICKER_TITLE = "Здесь нужно описание того, для чего нам нужен пермишион на галлерею";
    static constexpr const char* PICKER_MIME = "image/*";
    static constexpr float LEVEL_BAR_SECONDS = 0.4f;
    static constexpr const char* LEVEL_PREFIX = "Level ";
    static constexpr const char* CLOSE_EVENT = "CloseProfile";
    static constexpr const char* PICTURE_UNREADABLE = "This picture can't be read. Please choose another one.";
    static constexpr const char* NAME_REFUSED = "This name can't be used: ";
    static constexpr const char* NAME_NOT_SENT = "The name could not be changed. Please try again later.";

    // The device's gallery, shared by every profile window; none until set.
    static void UseGallery(std::shared_ptr<platform::GalleryPicker> gallery) { _gallery = std::move(gallery); }
    static platform::GalleryPicker* Gallery() { return _gallery.get(); }

    engine::Ref<engine::Text> balanceGems;
    engine::Ref<engine::Text> balanceCoins;
    engine::Ref<engine::Button> changeNameCloseBtn;
    engine::Ref<engine::GameObject> changeNamePanel;
    std::vector<engine::Ref<engine::Button>> panelButtons;  // in ProfileTab order
    std::vector<engine::Ref<engine::GameObject>> profilePanels;  // in ProfileTab order
    // The lit face of each tab button, shown on the chosen tab only.
    std::vector<engine::Ref<engine::GameObject>> tabHighlights;
    engine::Ref<engine::GameObject> darkPanel;
    engine::Ref<ContentSize> friendsContnet;
    engine::Ref<ContentSize> giftsContent;
    engine::Ref<ContentSizeMultiple> onlineFriendsContent;
    engine::Ref<ContentSizeMultiple> offlineFriendsContent;
    // An empty row of the window, left for the social network's log-in and
    // log-out buttons: whoever owns them puts them here.
    engine::Ref<engine::GameObject> socialButtons;
    // Shown on the Friends tab while there is no friend to list.
    engine::Ref<engine::GameObject> noFriendsNote;

    void Open() override;
    void Close() override;
    // Draws profilePanels[index] on top, the dimming panel under it and the others under that.
    void OpenPanel(int index);
    void ShowChangeNameWindow();
    void TryChangeName();
    void ChangeAvatar();
    void PickImage(int maxSize);

    bool IsNameChanging() const { return _nameIsChanging; }
    int OpenedPanel() const { return _openedPanel; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ProfileTemplates;
    using FriendTemplate = std::function<FriendProfile&(engine::GameObject& parent)>;

    void BindButtons();
    void FillFriends();
    void ShowAvatar();
    void SpringLevelBar();
    void RefreshPlayer();
    void ShowPlayer();
    void OnNameAnswer(const std::string& name, const std::optional<std::string>& answer);
    void OnPicked(const std::optional<std::string>& path, int maxSize);
    void TellPicture(const std::string& text);

    static inline std::shared_ptr<platform::GalleryPicker> _gallery;

    engine::Ref<engine::Text> _nameUser;
    engine::Ref<engine::Button> _avatarButton;
    engine::Ref<engine::Image> _avatar;
    engine::Ref<engine::GameObject> _vipContainer;
    engine::Ref<engine::Text> _vipLevel;
    engine::Ref<engine::Slider> _levelBar;
    engine::Ref<engine::Text> _levelText;
    FriendTemplate _friendTemplate;
    engine::Ref<engine::InputField> _targetName;
    engine::Ref<engine::GameObject> _changeNameWindow;
    bool _nameIsChanging = false;
    // Why the last rename did not go through, in the rename dialog.
    engine::Ref<engine::Text> _renameProblem;
    // Why the last picked picture was refused, under the avatar.
    engine::Ref<engine::Text> _pictureProblem;
    int _openedPanel = -1;
    std::optional<engine::Event<>::Id> _playerChanged;
    std::optional<engine::Event<>::Id> _avatarChanged;
    engine::Ref<Player> _avatarSource;
};
