/*
 * Fills the profile window from the player model and sends the player's changes back to the model
 * and the server. Awake binds the buttons and builds the friend rows; each enabling draws what the
 * model holds, subscribes to its changes and then asks the server for fresh data, which returns to
 * the labels through the model's event. A rename waits for the server before it touches the model,
 * while a picked avatar goes straight into the model and local storage. Callbacks that may outlive
 * the window hold a Ref to it and test it first.
 */
#include "game/ui/profile/ProfileWindow.h"

#include <string>

#include "engine/core/ConstructionScope.h"
#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/tween/Tweens.h"
#include "game/economy/Player.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/net/HTTPCode.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/BaseResponsePlayer.h"
#include "game/net/records/RecordReader.h"
#include "game/net/records/RequestBodies.h"
#include "game/services/GARequests.h"
#include "game/ui/ProfileTab.h"
#include "game/ui/profile/FriendProfile.h"
#include "game/ui/widgets/VisibleRows.h"

namespace {
// Any value other than Granted is logged as "Denied".
const char* PermissionName(platform::GalleryPermission permission) {
    return permission == platform::GalleryPermission::Granted ? "Granted" : "Denied";
}
}  // namespace

void ProfileWindow::Awake() {
    BaseWindow::Awake();
    BindButtons();
    FillFriends();
}

void ProfileWindow::BindButtons() {
    // The Ref is copied into each click handler, so a click after the window is gone does nothing.
    engine::Ref<ProfileWindow> self(*this);
    const auto bind = [self](const engine::Ref<engine::Button>& button, std::function<void(ProfileWindow&)> action) {
        if (!button) return;
        button->onClick.Subscribe([self, action = std::move(action)] {
            if (self) action(*self.Get());
        });
    };
    // Each handler keeps its own copy of the tab index, which must match the order of
    // profilePanels; OpenPanel rejects an index with no panel.
    for (std::size_t tab = 0; tab < panelButtons.size(); ++tab) {
        bind(panelButtons[tab], [tab](ProfileWindow& window) { window.OpenPanel(static_cast<int>(tab)); });
    }
    bind(changeNameCloseBtn, [](ProfileWindow& window) {
        if (window.changeNamePanel) window.changeNamePanel->SetActive(false);
    });
    bind(_avatarButton, [](ProfileWindow& window) { window.ChangeAvatar(); });
}

void ProfileWindow::FillFriends() {
    const std::vector<Friend>& friends = Player::Instance()->Model().Friends();
    // Set before the early return, so the note is right even in a layout without a list.
    if (noFriendsNote) noFriendsNote->SetActive(friends.empty());
    if (!onlineFriendsContent || !_friendTemplate) return;
    engine::GameObject& list = onlineFriendsContent->Owner();
    // A list that shows only the rows in view makes them come to life as they
    // are shown, not all at once here.
    const bool shownInView = list.GetComponent<VisibleRows>() != nullptr;
    // Held until the method returns, so it spans every row built below.
    const engine::ConstructionScope building;
    for (const Friend& known : friends) {
        FriendProfile& entry = _friendTemplate(list);
        // The row is switched off before it is filled; its name and picture are set all the same
        // and are there when it is shown.
        if (shownInView) entry.Owner().SetActive(false);
        entry.SetName(known.Name);
        entry.SetAvatar(known.Avatar);
    }
}

void ProfileWindow::OnEnable() {
    // What the device knows first: offline, the server's answer never comes.
    ShowPlayer();
    ShowAvatar();
    SpringLevelBar();
    _playerChanged = GameEvents::OnUpdateUI.Subscribe([this] { ShowPlayer(); });
    // The player subscribed to is remembered, so OnDisable unsubscribes from that same one, or
    // skips it when it is gone.
    _avatarSource = engine::Ref<Player>(*Player::Instance());
    _avatarChanged = _avatarSource->Model().AvatarChanged.Subscribe([this] { ShowAvatar(); });
    // Comes after the subscriptions, so the event raised by the answer finds this window
    // listening.
    RefreshPlayer();
}

void ProfileWindow::OnDisable() {
    if (_playerChanged) GameEvents::OnUpdateUI.Unsubscribe(*_playerChanged);
    if (_avatarSource && _avatarChanged) _avatarSource->Model().AvatarChanged.Unsubscribe(*_avatarChanged);
    // Cleared ids keep a later OnDisable from unsubscribing twice; the next OnEnable stores new
    // ones.
    _playerChanged.reset();
    _avatarChanged.reset();
}

void ProfileWindow::ShowAvatar() {
    if (!_avatar) return;
    // A model without an avatar leaves the picture already on the image.
    if (std::shared_ptr<const engine::Sprite> avatar = Player::Instance()->Model().Avatar()) _avatar->sprite = avatar;
}

void ProfileWindow::SpringLevelBar() {
    if (!_levelBar) return;
    const PlayerModel& player = Player::Instance()->Model();
    // An earlier spring may still be running if the window was reopened quickly; two tweens would
    // pull the bar to different values.
    engine::Tweens::KillTweensOf(_levelBar->Owner());
    _levelBar->SetValue(0);
    const engine::Ref<engine::Slider> bar = _levelBar;
    // The bar starts from the 0 set above and swings past its target before settling. Both lambdas
    // test their own Ref, as the bar may go before the tween ends. Unscaled time keeps it moving
    // while the game is paused.
    engine::Tweens::FloatTo(
        _levelBar->Owner(), [bar] { return bar ? bar->Value() : 0.0f; },
        [bar](float value) {
            if (bar) bar->SetValue(value);
        },
        Tarvo_Utility::CalcLevelBar(player.Level(), player.Expirience()), LEVEL_BAR_SECONDS)
        .SetEase(engine::EaseType::OutElastic)
        .SetUnscaled();
}

void ProfileWindow::RefreshPlayer() {
    engine::Ref<ProfileWindow> self(*this);
    ServerInfo::Instance()->GET(ServerAction::PLAYER_DATA, *this, [self](const std::optional<std::string>& text) {
        // No answer, a closed-down window or an unreadable record leaves the model, and so the
        // labels, as they were.
        if (!text || !self) return;
        std::optional<BaseResponsePlayer> record = RecordReader::Read<BaseResponsePlayer>(*text);
        if (!record) return;
        // Raises OnUpdateUI, on which the open window shows it.
        Player::Instance()->Model().SetPlayerData(std::move(*record));
    });
}

void ProfileWindow::ShowPlayer() {
    const PlayerModel& player = Player::Instance()->Model();
    if (_nameUser) _nameUser->text = player.Name();
    if (balanceCoins) balanceCoins->text = std::to_string(player.Balance());
    if (balanceGems) balanceGems->text = std::to_string(player.CristalBalance());
    if (_vipContainer) _vipContainer->SetActive(player.IsVip());
    if (_levelText) _levelText->text = LEVEL_PREFIX + std::to_string(player.Level());
}

void ProfileWindow::Open() {
    BaseWindow::Open();
    if (onlineFriendsContent) onlineFriendsContent->UpdateSize(false);
    if (offlineFriendsContent) offlineFriendsContent->UpdateSize(false);
    if (friendsContnet) friendsContnet->AddSize();
    if (giftsContent) giftsContent->AddSize();
}

void ProfileWindow::Close() {
    BaseWindow::Close();
    GARequests::ProfileSelectButton(CLOSE_EVENT);
}

void ProfileWindow::OpenPanel(int index) {
    // A bad index or an empty panel slot changes nothing, so the panel opened before stays
    // current.
    if (index < 0 || static_cast<std::size_t>(index) >= profilePanels.size() || !profilePanels[index]) return;
    // The order of these two calls matters, as the last sibling is drawn on top. With panels 0, 1,
    // 2 and darkPanel under one parent, opening 1 gives 0, 2, darkPanel, 1. The other panels are
    // covered, not switched off.
    if (darkPanel) darkPanel->SetAsLastSibling();
    profilePanels[index]->SetAsLastSibling();
    _openedPanel = index;
    for (std::size_t tab = 0; tab < tabHighlights.size(); ++tab) {
        if (tabHighlights[tab]) tabHighlights[tab]->SetActive(static_cast<int>(tab) == index);
    }
}

void ProfileWindow::ShowChangeNameWindow() {
    // A dialog already open keeps its problem text.
    if (!_changeNameWindow || _changeNameWindow->ActiveSelf()) return;
    if (_renameProblem) _renameProblem->text.clear();
    _changeNameWindow->SetActive(true);
}

void ProfileWindow::TryChangeName() {
    // One rename runs at a time: the flag set below blocks further presses until OnNameAnswer
    // clears it.
    if (_nameIsChanging || !_targetName || _targetName->GetText().empty()) return;
    // A copy travels with the request, so editing the field while waiting cannot change the name
    // stored on success.
    const std::string name = _targetName->GetText();
    _nameIsChanging = true;
    if (_renameProblem) _renameProblem->text.clear();
    engine::Ref<ProfileWindow> self(*this);
    ServerInfo::Instance()->POST(ServerAction::CHANGE_NAME, RequestBodies::SetName(name), *this,
                                 [self, name](const std::optional<std::string>& answer) {
                                     if (self) self->OnNameAnswer(name, answer);
                                 });
}

// Any answer that arrives is the server's yes: it stored the name sent. No
// answer is a refusal or a failure the pipeline has shown; the old name stays.
void ProfileWindow::OnNameAnswer(const std::string& name, const std::optional<std::string>& answer) {
    // Cleared before either outcome is handled, so the player can try again after a failure.
    _nameIsChanging = false;
    if (!answer) {
        const ServerInfo& server = *ServerInfo::Instance();
        // The server's reason is shown only for a 400 that carries text: "Too short" reads "This
        // name can't be used: Too short". A 400 without text, or any other failure, shows
        // NAME_NOT_SENT.
        const bool refused = server.LastResponse() == HTTPCode::HTTP_400 && !server.LastErrorText().empty();
        if (_renameProblem) _renameProblem->text = refused ? NAME_REFUSED + server.LastErrorText() : NAME_NOT_SENT;
        return;
    }
    Player::Instance()->Model().SetName(name);
    // Set directly, so the label does not depend on OnUpdateUI being raised.
    if (_nameUser) _nameUser->text = name;
    if (_changeNameWindow) _changeNameWindow->SetActive(false);
    GARequests::SetName();
}

void ProfileWindow::ChangeAvatar() { PickImage(AVATAR_MAX_SIZE); }

void ProfileWindow::PickImage(int maxSize) {
    platform::GalleryPicker* gallery = Gallery();
    if (!gallery) {
        engine::Log::Warning("There is no gallery to pick a picture from");
        return;
    }
    // Removes the complaint about an earlier picture before a new pick.
    TellPicture("");
    engine::Ref<ProfileWindow> self(*this);
    // The permission is the call's return value; the path comes separately, through the callback.
    const platform::GalleryPermission permission =
        gallery->PickImage(PICKER_TITLE, PICKER_MIME, [self, maxSize](const std::optional<std::string>& path) {
            if (self) self->OnPicked(path, maxSize);
        });
    engine::Log::Info(std::string("Permission result: ") + PermissionName(permission));
    if (permission == platform::GalleryPermission::Denied && gallery->CanOpenSettings()) gallery->OpenSettings();
}

void ProfileWindow::OnPicked(const std::optional<std::string>& path, int maxSize) {
    engine::Log::Info("Image path: " + path.value_or(""));
    // Fetched again rather than kept from PickImage, because UseGallery may have replaced it
    // since.
    platform::GalleryPicker* gallery = Gallery();
    // No path means nothing was picked, so the current avatar stays and no problem is shown.
    if (!path || !gallery) return;
    std::string error;
    const std::shared_ptr<engine::Sprite> picture = gallery->LoadImageAtPath(*path, maxSize, error);
    if (!picture) {
        engine::Log::Error("Couldn't load texture from " + *path + " (" + error + ")");
        TellPicture(PICTURE_UNREADABLE);
        return;
    }
    PlayerModel& player = Player::Instance()->Model();
    player.SetAvatar(picture);
    if (_avatar) _avatar->sprite = picture;
    LocalPlayerStorage& saved = player.LocalStorage();
    // The picture is stored as PNG bytes with its dimensions beside them, both taken from the
    // loaded sprite, not from the source file.
    saved.LocalImage = engine::ImageCodec::EncodePng(*picture);
    saved.SizeImage = {picture->Width(), picture->Height()};
    GARequests::SetPicture();
}

// An empty text clears the note.
void ProfileWindow::TellPicture(const std::string& text) {
    if (_pictureProblem) _pictureProblem->text = text;
}
