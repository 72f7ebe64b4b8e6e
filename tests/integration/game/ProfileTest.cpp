/*
 * Runs the profile window inside the full client against an in-process server. The tests press its
 * buttons by object name, then compare the texts shown, the client's `PlayerModel`, the request
 * log and the analytics file with one another. Server-side state is changed through `Admin`, which
 * writes to the server's database, so the client learns of it only when an opening of the window
 * reads the player again. The base fixture's setup has to succeed before the lobby is entered, and
 * the lobby before the window is opened. A second fixture fills the friends list before the lobby,
 * because a window takes its friends when it is made.
 */
#include "game/ui/profile/ProfileWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollView.h"
#include "game/economy/Player.h"
#include "game/foundation/Logger.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/scenes/ProfileTemplates.h"
#include "game/ui/ProfileTab.h"
#include "game/ui/profile/FriendProfile.h"
#include "platform/gallery/LocalGallery.h"
#include "server/admin/AdminCommands.h"
#include "server/storage/Database.h"
#include "tests/integration/game/ClientInLobby.h"
#include "tests/support/LogCapture.h"

namespace {

// Each search resumes one character after the last match, so overlapping matches count too: "aa"
// in "aaa" is found at 0 and at 1, giving 2.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

std::string Png(int width, int height) {
    return *engine::ImageCodec::EncodePng(*engine::Sprite::SolidColor(width, height, {0.9f, 0.4f, 0.1f, 1}));
}

// A player in the lobby with the profile window open; the gallery offers a
// folder of the test's own: a wide picture, then one that is no picture.
class Profile : public ClientInLobby {
protected:
    void Configure(Settings& settings) override {
        std::filesystem::create_directories(folder / "pictures");
        // The tests rely on this order: `PickPicture0` is the wide picture and `PickPicture1` the
        // broken one, whose bytes no decoder accepts despite its ending.
        testsupport::WriteAll(folder / "pictures" / "a-wide.png", Png(1000, 600));
        testsupport::WriteAll(folder / "pictures" / "b-broken.png", "not a picture at all");
        settings.galleryDir = (folder / "pictures").string();
    }
    void SetUp() override {
        ClientInLobby::SetUp();
        // A failed ASSERT in the base setup only returns from that function, so without this check
        // the lobby would be entered on a client that never came up.
        if (HasFatalFailure()) return;
        EnterLobby();
    }

    // Waits for the answer to the request that opening sends, so figures read afterwards are the
    // server's. It needs a running server; the offline test clicks the button itself.
    void OpenProfile() {
        Click("OpenProfile");
        ASSERT_TRUE(RunUntilAnswered());
        ASSERT_NE(Window(), nullptr);
    }
    // Looked up at each call rather than kept, because entering the lobby again makes a new
    // window.
    ProfileWindow* Window() { return driver.GetEngine().Scenes().FindObjectOfType<ProfileWindow>(); }
    // A missing object yields a text such as "<ProfileCoins not shown>", so a comparison fails
    // with a readable message instead of dereferencing null.
    std::string Shown(const char* name) {
        const engine::GameObject* object = engine::GameObject::Find(name);
        if (!object) return "<" + std::string(name) + " not shown>";
        return object->GetComponentInChildren<engine::Text>()->text;
    }
    // Opens its own connection to the server's database file, closed again when the call returns.
    // The client's model is untouched: to see the change, open the window afterwards.
    void Admin(const std::function<void(slotserver::AdminCommands&, int64_t)>& change) {
        slotserver::Database db(folder / "server.db");
        slotserver::AdminCommands admin(db);
        change(admin, admin.ResolvePlayer("latest"));
    }
    // Counts over the whole log, so a test takes the number before acting and checks the
    // difference. The match is a plain substring: a longer path that contains `path` counts as
    // well.
    std::size_t Requests(const std::string& path) const {
        return Count(testsupport::ReadAll(Logger::PATH_REQUEST_LOG()), path);
    }
    // How often the analytics service was told the design event `id`.
    std::size_t Reported(const std::string& id) const {
        // The quotes make the whole JSON string match, so an id that merely begins with `id` isn't
        // counted.
        return Count(testsupport::ReadAll(engine::DataFolder::File("analytics.jsonl")), "\"" + id + "\"");
    }
    PlayerModel& Model() { return Player::Instance()->Model(); }
    // Only fills in the dialog; the caller sends the name, through `ConfirmRename` or
    // `TryChangeName`.
    void Rename(const std::string& name) {
        Click("Rename");
        engine::GameObject::Find("NameField")->GetComponent<engine::InputField>()->SetText(name);
    }
    // The cancel button exists only while the chooser is up, so it serves as the sign of it.
    // `tile` may be that button too, which is how a test cancels.
    void PickPicture(const char* tile) {
        Click("ChooseAvatar");
        ASSERT_NE(engine::GameObject::Find("CancelPicture"), nullptr) << "the gallery's chooser is up";
        Click(tile);
    }
    engine::GameObject& Gifts() { return *engine::GameObject::Find("GiftsPanel")->FindChild("Viewport/Content"); }
    engine::Slider& LevelBar() { return *engine::GameObject::Find("ProfileLevelBar")->GetComponent<engine::Slider>(); }
};

TEST_F(Profile, EachOpeningReadsThePlayerAnewAndShowsBalancesUngroupedTheVipMarkAndTheLevel) {
    Admin([](slotserver::AdminCommands& admin, int64_t player) {
        admin.SetBalance(player, 1500000);
        admin.SetExperience(player, 3000000);
        admin.SetVip(player, true);
    });
    // Taken after the lobby's own requests, so the difference counts the window's openings alone.
    const std::size_t before = Requests("/player");
    OpenProfile();
    EXPECT_EQ(Requests("/player"), before + 1);
    EXPECT_EQ(Shown("ProfileCoins"), "1500000");
    EXPECT_EQ(Shown("ProfileGems"), std::to_string(Model().CristalBalance()));
    EXPECT_NE(engine::GameObject::Find("Vip"), nullptr);
    EXPECT_EQ(Shown("ProfileLevel"), "Level 3");
    EXPECT_EQ(Model().Balance(), 1500000) << "the record is the player's";

    // The mark is withdrawn in the database only; it takes the second opening's read to remove it
    // from the window.
    Admin([](slotserver::AdminCommands& admin, int64_t player) { admin.SetVip(player, false); });
    Click("CloseProfile");
    OpenProfile();
    EXPECT_EQ(Requests("/player"), before + 2);
    EXPECT_EQ(engine::GameObject::Find("Vip"), nullptr);
}

TEST_F(Profile, OpenedOfflineItShowsWhatTheDeviceKnowsOfThePlayer) {
    BaseResponsePlayer known = Model().Data();
    known.balance = 777777;
    known.level = 6;
    // These figures go into the client's model alone, so they differ from the server's record and
    // show which of the two the window used.
    Model().SetPlayerData(known);
    server.Stop();
    Click("OpenProfile");
    // A few frames instead of `OpenProfile`, which waits for an answer that a stopped server can't
    // give.
    driver.RunFrames(2);
    EXPECT_EQ(Shown("ProfileCoins"), "777777");
    EXPECT_EQ(Shown("ProfileGems"), std::to_string(Model().CristalBalance()));
    EXPECT_EQ(Shown("ProfileLevel"), "Level 6");
    EXPECT_EQ(Shown("PlayerName"), Model().Name());
}

TEST_F(Profile, AnOpenProfileShowsTheNewRecordAndAvatarAtOnce) {
    OpenProfile();
    BaseResponsePlayer renamed = Model().Data();
    renamed.name = "Renamed";
    renamed.balance += 100000;
    // No frame runs and no request is made before the checks below, so the window has to refresh
    // within this call.
    Model().SetPlayerData(renamed);
    EXPECT_EQ(Shown("PlayerName"), "Renamed");
    EXPECT_EQ(Shown("ProfileCoins"), std::to_string(renamed.balance));
    const std::shared_ptr<engine::Sprite> picture = engine::Sprite::SolidColor(64, 64, {0, 1, 0, 1});
    Model().SetAvatar(picture);
    EXPECT_EQ(engine::GameObject::Find("ChooseAvatar")->FindChild("Avatar")->GetComponent<engine::Image>()->sprite,
              picture);
}

TEST_F(Profile, InviteAndShareWhileLoggedOutAskToLogIn) {
    // The window is opened and closed in each round, so the second button doesn't start from what
    // the first left behind.
    for (const char* press : {"SocialRequest", "SocialShare"}) {
        OpenProfile();
        Click(press);
        EXPECT_NE(engine::GameObject::Find("ConfirmLogin"), nullptr) << press;
        Click("CancelLogin");
        Click("CloseProfile");
    }
}

TEST_F(Profile, TheLevelBarSpringsFromNothingToItsShareInFourTenthsOfASecondWhileTheGameIsPaused) {
    Admin([](slotserver::AdminCommands& admin, int64_t player) { admin.SetExperience(player, 3000000); });
    OpenProfile();  // the bar shows the record held when it opens; this opening reads the new one
    Click("CloseProfile");
    const float share = Tarvo_Utility::CalcLevelBar(Model().Level(), Model().Expirience());
    // Keeps the test meaningful: with a share close to 0, the start and the end of the movement
    // would look the same.
    ASSERT_GT(share, 0.2f);
    Click("OpenProfile");
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "a window holds the game";
    EXPECT_NE(LevelBar().Value(), share) << "still on its way from 0";
    // The time scale is still 0 here, so the bar arrives only if it moves on unscaled time. The
    // extra 0.05 s leaves room for the last frame.
    driver.RunFor(ProfileWindow::LEVEL_BAR_SECONDS + 0.05f);
    EXPECT_FLOAT_EQ(LevelBar().Value(), share);
}

TEST_F(Profile, ARenamePressedTwiceSendsOneRequestAndShowsTheNameTheServerStored) {
    OpenProfile();
    const std::size_t before = Requests("/setname");
    Rename("Lucky Lion");
    Window()->TryChangeName();
    // No frame runs between the two calls, so the first request is still unanswered when the
    // second press comes.
    Window()->TryChangeName();
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(Requests("/setname"), before + 1);
    EXPECT_EQ(Model().Name(), "Lucky Lion");
    EXPECT_EQ(Shown("PlayerName"), "Lucky Lion");
    EXPECT_EQ(engine::GameObject::Find("RenameDialog"), nullptr) << "closed";
    EXPECT_EQ(Reported("User:SetName"), 1u);
    Click("CloseProfile");
    EXPECT_EQ(Reported("Interact:ProfileSelect:CloseProfile"), 1u);
    OpenProfile();
    EXPECT_EQ(Shown("PlayerName"), "Lucky Lion") << "read back from the server";
}

TEST_F(Profile, ARefusedNameKeepsTheOldOneAndTheDialogSaysWhy) {
    OpenProfile();
    const std::string old = Model().Name();
    // The leading space is what the server refuses, so the reason shown below comes from its
    // answer.
    Rename(" Lucky");
    Click("ConfirmRename");
    ASSERT_TRUE(RunUntilAnswered());
    driver.RunFrames(2);
    EXPECT_EQ(Model().Name(), old);
    EXPECT_EQ(Shown("PlayerName"), old);
    EXPECT_EQ(Reported("User:SetName"), 0u);
    EXPECT_EQ(Shown("RenameProblem"),
              std::string(ProfileWindow::NAME_REFUSED) + "the name starts or ends with a space");
    EXPECT_FALSE(Window()->IsNameChanging()) << "the player may try another name";
    Click("ResetBtn");  // the session's own error popup
    Rename("Lucky");
    Click("ConfirmRename");
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(Model().Name(), "Lucky");
}

TEST_F(Profile, APickedPictureBecomesTheAvatarEverywhereAndIsSavedSoThatItReadsBackTheSame) {
    OpenProfile();
    PickPicture("PickPicture0");
    const std::shared_ptr<const engine::Sprite> avatar = Model().Avatar();
    ASSERT_NE(avatar, nullptr);
    // 1000 by 600 is reduced to a width of 384 with its proportions kept: 600 * 384 / 1000 =
    // 230.4, cut to 230.
    EXPECT_EQ(avatar->Width(), ProfileWindow::AVATAR_MAX_SIZE);
    EXPECT_EQ(avatar->Height(), 230);
    EXPECT_EQ(engine::GameObject::Find("Avatar")->GetComponent<engine::Image>()->sprite, avatar);
    EXPECT_EQ(engine::GameObject::Find("OpenProfile")->GetComponent<engine::Image>()->sprite, avatar) << "the lobby's";
    EXPECT_EQ(Reported("User:SetPicture"), 1u);

    const LocalPlayerStorage saved = Model().LocalStorage();
    EXPECT_EQ(saved.SizeImage.width, 384);
    EXPECT_EQ(saved.SizeImage.height, 230);
    // A fresh model that is given only the saved data, so its avatar has to be rebuilt from that
    // and can't be the sprite already in memory.
    PlayerModel reader;
    reader.LocalStorage() = saved;
    const std::shared_ptr<const engine::Sprite> readBack = reader.Avatar();
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(readBack->Width(), 384);
    // The pitch is in bytes and a pixel takes 4, so this is row 115, column 192, the centre of 384
    // by 230. With a pitch of 1536 the index is 115 * 384 + 192 = 44352. It is used on both
    // surfaces, which relies on their rows being equally long.
    const int middle = 115 * (readBack->Surface()->pitch / 4) + 192;
    EXPECT_EQ(static_cast<const std::uint32_t*>(readBack->Surface()->pixels)[middle],
              static_cast<const std::uint32_t*>(avatar->Surface()->pixels)[middle]);
}

TEST_F(Profile, AnUnreadablePictureIsRefusedWithAMessageAndCancellingChangesNothing) {
    OpenProfile();
    const std::shared_ptr<const engine::Sprite> before = Model().Avatar();
    testsupport::LogCapture log;
    PickPicture("PickPicture1");
    EXPECT_EQ(Model().Avatar(), before);
    EXPECT_FALSE(Model().LocalStorage().LocalImage);
    EXPECT_EQ(Shown("PictureProblem"), ProfileWindow::PICTURE_UNREADABLE);
    EXPECT_EQ(Reported("User:SetPicture"), 0u);
    // Fatal, because `back()` on an empty list is undefined.
    ASSERT_FALSE(log.messages.empty());
    EXPECT_NE(log.messages.back().find("Couldn't load texture from " + (folder / "pictures" / "b-broken.png").string()),
              std::string::npos)
        << log.messages.back();

    PickPicture("CancelPicture");
    EXPECT_EQ(engine::GameObject::Find("CancelPicture"), nullptr);
    EXPECT_EQ(Model().Avatar(), before);

    Click("ChooseAvatar");
    Window()->Close();  // as the platform's back button would
    driver.RunFrames(1);
    OpenProfile();
    EXPECT_EQ(engine::GameObject::Find("CancelPicture"), nullptr) << "the chooser went with the window";
    EXPECT_EQ(Model().Avatar(), before);
}

TEST_F(Profile, ADeniedGalleryOpensTheSettingsPageAndNothingElse) {
    auto denied = std::make_shared<platform::LocalGallery>(
        platform::LocalGallery::Options{[this] { return folder / "pictures"; }, true},
        &ProfileTemplates::PresentGallery);
    // Has to be in place before `ChooseAvatar` asks the gallery for a picture.
    ProfileWindow::UseGallery(denied);
    OpenProfile();
    Click("ChooseAvatar");
    EXPECT_EQ(denied->SettingsOpened(), 1);
    EXPECT_EQ(engine::GameObject::Find("CancelPicture"), nullptr);
    EXPECT_EQ(Model().Avatar(), nullptr);
}

TEST_F(Profile, TheTabsDrawTheirPanelOverTheDimmingPanelOverTheOther) {
    OpenProfile();
    EXPECT_EQ(Window()->OpenedPanel(), static_cast<int>(ProfileTab::Friends)) << "the lobby opens it on Friends";
    Click("TabGifts");
    const engine::GameObject& frame = *engine::GameObject::Find("ProfileFrame");
    // Children are drawn in order, so the last one lies on top. The three checks read from the top
    // down: opened panel, dimming panel, other panel.
    const std::size_t last = frame.ChildCount() - 1;
    EXPECT_EQ(frame.Child(last).Name(), "GiftsPanel");
    EXPECT_EQ(frame.Child(last - 1).Name(), "DarkPanel");
    EXPECT_EQ(frame.Child(last - 2).Name(), "FriendsPanel");
    EXPECT_EQ(Shown("Thanks"), "THANKS");
    const std::size_t gifts = Gifts().ChildCount();
    Click("Thanks");
    driver.RunFrames(1);
    EXPECT_EQ(Gifts().ChildCount(), gifts - 1) << "thanked, it goes";
}

// The friends the social login found, known before the lobby's window is made.
class ProfileWithFriends : public Profile {
protected:
    // Calls the base setup directly, because `Profile::SetUp` would enter the lobby before the
    // friends are known and the window would be made without them.
    void SetUp() override {
        ClientInLobby::SetUp();
        if (HasFatalFailure()) return;
        for (int i = 0; i < FRIENDS; ++i) Model().Friends().push_back({"id" + std::to_string(i), Name(i), nullptr});
        // Only friend 1 has a picture, so one list shows both cases.
        Model().Friends()[1].Avatar = engine::Sprite::SolidColor(128, 128, {0, 0.6f, 1, 1});
        EnterLobby();
        OpenProfile();
    }
    static std::string Name(int i) { return "Friend " + std::to_string(i); }
    engine::GameObject& Rows() { return *engine::GameObject::Find("OnlineFriends"); }
    FriendProfile& Entry(std::size_t i) { return *Rows().Child(i).GetComponent<FriendProfile>(); }
    engine::GameObject& Menu(std::size_t i) { return *Rows().Child(i).FindChild("FriendMenu"); }
    std::size_t ActiveRows() {
        std::size_t active = 0;
        for (std::size_t i = 0; i < Rows().ChildCount(); ++i) active += Rows().Child(i).ActiveSelf() ? 1 : 0;
        return active;
    }

    // Far more than fit the viewport, and enough for the scrolling test to reach row 152.
    static constexpr int FRIENDS = 300;
};

TEST_F(ProfileWithFriends, EveryFriendIsListedInOrderWithItsPictureOrNone) {
    ASSERT_EQ(Rows().ChildCount(), static_cast<std::size_t>(FRIENDS));
    for (std::size_t i : {0u, 1u, 2u}) {
        EXPECT_EQ(Rows().Child(i).FindChild("Name")->GetComponentInChildren<engine::Text>()->text,
                  Name(static_cast<int>(i)));
    }
    const auto picture = [this](std::size_t i) {
        return Rows().Child(i).FindChild("Picture/Avatar")->GetComponent<engine::Image>();
    };
    EXPECT_EQ(picture(1)->sprite, Model().Friends()[1].Avatar);
    EXPECT_FALSE(picture(0)->Enabled()) << "not fetched yet: no picture";
    EXPECT_EQ(engine::GameObject::Find("NoFriends"), nullptr);
}

TEST_F(ProfileWithFriends, OneFriendsMenuIsOpenAtATime) {
    Click("OpenFriendMenu");
    EXPECT_TRUE(Menu(0).ActiveSelf());
    // The rows' buttons share one name and the click above reached the first row's, so the second
    // menu is opened through its component.
    Entry(1).OpenSubMenu();
    EXPECT_FALSE(Menu(0).ActiveSelf()) << "the first closed";
    EXPECT_TRUE(Menu(1).ActiveSelf());
    EXPECT_EQ(FriendProfile::ActiveSubMenu(), &Menu(1));
    Click("CloseFriendMenu");
    EXPECT_FALSE(Menu(1).ActiveSelf());
}

TEST_F(ProfileWithFriends, OnlyTheRowsInViewAreActiveAndScrollingBringsOthersIn) {
    driver.RunFrames(1);
    EXPECT_GT(ActiveRows(), 5u);
    EXPECT_LT(ActiveRows(), 12u) << "a viewport of about seven rows and one either side";
    EXPECT_TRUE(Rows().Child(0).ActiveSelf());
    auto* scroll = engine::GameObject::Find("FriendsPanel")->FindChild("Viewport")->GetComponent<engine::ScrollView>();
    // At 144 units a row, 150 rows make 21600, which scrolls row 150 to about the top; row 152 is
    // then well inside the view and row 0 far outside.
    scroll->SetContentPosition({0, -144.0f * 150});
    driver.RunFrames(2);
    EXPECT_FALSE(Rows().Child(0).ActiveSelf());
    EXPECT_TRUE(Rows().Child(152).ActiveSelf());
    EXPECT_LT(ActiveRows(), 12u);
}

TEST_F(ProfileWithFriends, FriendsFoundAfterTheWindowWasMadeWaitForTheNextWindow) {
    Model().Friends().push_back({"late", "Late Friend", nullptr});
    // Closing and reopening keeps the same window and its 300 rows. Only the later `EnterLobby`
    // makes a new one, which lists 301.
    Click("CloseProfile");
    OpenProfile();
    EXPECT_EQ(Rows().ChildCount(), static_cast<std::size_t>(FRIENDS));
    Click("CloseProfile");
    EnterLobby();
    OpenProfile();
    EXPECT_EQ(Rows().ChildCount(), static_cast<std::size_t>(FRIENDS) + 1);
}

}  // namespace
