/*
 * Builds the player's profile screen as a tree of objects and hands the parts to a ProfileWindow;
 * it also puts up the gallery chooser when a picture is asked for. BuildProfileWindow adds the
 * window component early, because the steps after it store their widgets in that window's fields.
 * Later siblings are drawn over earlier ones, so the order of the building steps decides what
 * covers what. Offsets count y downwards from the anchor and give the middle of the placed box.
 * Texts such as "0" and "Level 1" are starting values, to be replaced through the stored fields.
 */
#include "game/scenes/ProfileTemplates.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Mask.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/scenes/LobbyArt.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StartArt.h"
#include "game/scenes/UIArt.h"
#include "game/ui/ProfileTab.h"
#include "game/ui/ToolBox.h"
#include "game/ui/UIRoot.h"
#include "game/ui/profile/FriendProfile.h"
#include "game/ui/profile/GalleryChooser.h"
#include "game/ui/profile/ProfileGift.h"
#include "game/ui/profile/ProfileWindow.h"
#include "game/ui/widgets/GridLayoutGroup.h"
#include "game/ui/widgets/GroupElement.h"
#include "game/ui/widgets/VerticalLayoutGroup.h"
#include "game/ui/widgets/VisibleRows.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 TOP = UIArt::TOP_MIDDLE;
constexpr Vec2 CENTRE = UIArt::MIDDLE;
constexpr Vec2 LEFT = UIArt::LEFT_MIDDLE;
constexpr float FRAME_WIDTH = 1000;
// The frame keeps this much of the canvas around it (the canvas is at least
// the design area's 1920 tall).
constexpr float FRAME_MARGIN = 40;
// Just under the tabs: their row is 110 tall around y 830, so it ends at 885 and leaves a gap of
// 15. Moving the tabs means moving this too.
constexpr float LIST_TOP = 900;
// A row has to fit the list's view: the frame's 1000 less 30 on each side is 940, and less the
// viewport's 18 on each side is 904, so 880 fits. With the gap, rows repeat every 130 + 14 = 144.
constexpr Vec2 ROW_SIZE{880, 130};
constexpr float ROW_GAP = 14;
constexpr Color INK = Color::Rgb(0x24093F);
constexpr Color LIST_INK = Color::Rgb(0x1C0633);
constexpr int NAME_MIN_FONT_SIZE = 36;
constexpr Color BACKDROP = Color::Rgb(0x0E0320);
constexpr Color WARNING = Color::Rgb(0xFF8A80);

// Runs a window operation on each click. The handler keeps a Ref and tests it at click time, so a
// click that finds the window gone does nothing.
void Bind(engine::Button& button, ProfileWindow& window, void (ProfileWindow::*operation)()) {
    engine::Ref<ProfileWindow> target(window);
    button.onClick.Subscribe([target, operation] {
        if (target) (target.Get()->*operation)();
    });
}

engine::Text& LeftLabel(GameObject& parent, const std::string& name, const std::string& value, int fontSize,
                        Color color = Color::White()) {
    engine::Text& text = UIArt::Label(parent, name, value, fontSize, color);
    text.style.horizontal = engine::HorizontalAlign::Left;
    return UIArt::OneLine(text);
}

// A pill with an icon and an amount; the returned text is what the window later writes the balance
// to.
engine::Text& Balance(GameObject& card, const std::string& name, std::shared_ptr<engine::Sprite> icon, float x) {
    GameObject& pill = UIArt::Place(card, name, {0, 0}, {275, 92}, {x, 400});
    UIArt::PanelImage(pill, Color::Rgb(0x1A0633), Color::Rgb(0x2E0B52));
    UIArt::Icon(pill, "Icon", std::move(icon), LEFT, {84, 84}, {44, 0});
    GameObject& amount = UIArt::Fill(pill, "Amount");
    // The icon is 84 wide around x 44, so it ends at 86; starting the amount at 92 keeps the
    // digits clear of it and leaves 275 - 92 - 20 = 163 for them.
    amount.transform.Stretch(92, 0, 20, 0);
    return LeftLabel(amount, "Text", "0", 46, UIArt::GOLD);
}

// The part of the frame under the tabs where the tabs' panels lie, one over the other.
GameObject& ListArea(GameObject& frame, const std::string& name) {
    GameObject& area = UIArt::Fill(frame, name);
    // Only the bottom edge follows the frame, so extra screen height goes to the lists. On a
    // canvas 1920 tall the frame is 1840 and this area is 1840 - 900 - 40 = 900 tall.
    area.transform.Stretch(FRAME_MARGIN - 10, LIST_TOP, FRAME_MARGIN - 10, FRAME_MARGIN);
    return area;
}

// A masked, vertically scrolling list filling a tab panel; its content grows
// downwards from the top.
GameObject& ScrollList(GameObject& panel) {
    GameObject& view = UIArt::Fill(panel, "Viewport", 18);
    view.AddComponent<engine::Image>().color = Color::Clear();
    view.AddComponent<engine::Mask>();
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollView::MovementType::Clamped;
    scroll.decelerationRate = 0.2f;
    GameObject& content = view.CreateChild("Content");
    // Anchored across the view's top edge with the pivot at the top, so that added height extends
    // downwards and the first entry stays in place. The height starts at 0; callers add the layout
    // and size components that go with their entries.
    content.transform.anchorMin = {0, 0};
    content.transform.anchorMax = {1, 0};
    content.transform.pivot = {0.5f, 0};
    content.transform.sizeDelta = {0, 0};
    scroll.content = content;
    return content;
}

engine::Button& SmallButton(GameObject& parent, const std::string& name, const std::string& caption, Vec2 size,
                            Vec2 offset, Color top, Color bottom) {
    return UIArt::CandyButton(parent, name, caption, {1, 0.5f}, size, top, bottom, offset);
}

// One entry of the gifts list. It spans the list's width and is 160 tall; its vertical place is
// left to the layout group on the content, so no offset is set here.
void GiftEntry(GameObject& content, const std::string& from, const std::string& message) {
    GameObject& entry = content.CreateChild("Gift");
    entry.transform.anchorMin = {0, 0};
    entry.transform.anchorMax = {1, 0};
    entry.transform.sizeDelta = {0, 160};
    UIArt::PanelImage(entry, UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM, true, LIST_INK);
    UIArt::Icon(entry, "Icon", LobbyArt::Gift(), LEFT, {110, 110}, {75, 0});
    auto& gift = entry.AddComponent<ProfileGift>();
    GameObject& name = UIArt::Place(entry, "From", {0, 0}, {420, 56}, {360, 40});
    gift.friendName = LeftLabel(name, "Text", from, 40);
    GameObject& count = UIArt::Place(entry, "Count", {0, 0}, {420, 50}, {360, 88});
    // Despite the field's name, this line carries the greeting, not a number.
    gift.giftCount = LeftLabel(count, "Text", message, 36, UIArt::GOLD);
    GameObject& date = UIArt::Place(entry, "Date", {0, 0}, {420, 36}, {360, 128});
    gift.dateOfGift = LeftLabel(date, "Text", "", 26, UIArt::LILAC);
    gift.thanksButton =
        SmallButton(entry, "Thanks", "THANKS", {230, 90}, {-140, 0}, UIArt::GREEN_TOP, UIArt::GREEN_BOTTOM);
    entry.AddComponent<GroupElement>();
}

// A grid of one column of friend rows, only the rows in view active.
ContentSizeMultiple& FriendGrid(GameObject& content, const std::string& name, GameObject& viewport) {
    // Starts with no rows and no height. The window keeps the returned size component as its
    // handle on the grid, and rows are added under it later.
    GameObject& list = content.CreateChild(name);
    list.transform.anchorMin = {0, 0};
    list.transform.anchorMax = {1, 0};
    list.transform.sizeDelta = {0, 0};
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.cellSize = ROW_SIZE;
    grid.spacing = {0, ROW_GAP};
    grid.constraintCount = 1;
    list.AddComponent<VisibleRows>().viewport = viewport;
    return list.AddComponent<ContentSizeMultiple>();
}

// One picture to pick. The index makes the object's name unique within the grid, as in
// "PickPicture0", and the caller uses the same index as the answer.
engine::Button& PictureTile(GameObject& grid, std::size_t index, const platform::LocalGallery::Offer& offer) {
    GameObject& tile = grid.CreateChild("PickPicture" + std::to_string(index));
    UIArt::PanelImage(tile, UIArt::BERRY_TOP, UIArt::NIGHT_BOTTOM);
    auto& button = tile.AddComponent<engine::Button>();
    button.pressedScale = 0.95f;
    GameObject& picture = UIArt::Fill(tile, "Picture", 22);
    // Replaces the even inset of 22 to leave room for the name below: in a 270 by 320 cell the
    // picture gets 270 - 44 = 226 by 320 - 92 = 228, nearly square.
    picture.transform.Stretch(22, 22, 22, 70);
    if (offer.thumbnail) {
        auto& image = picture.AddComponent<engine::Image>(offer.thumbnail);
        image.preserveAspect = true;
        image.raycastTarget = false;
    } else {
        // A picture without a thumbnail keeps its tile and its button, so it can still be picked
        // by its name.
        UIArt::Label(picture, "Unreadable", "?", 120, UIArt::LILAC);
    }
    GameObject& caption = UIArt::Region(tile, "Name", {0, 1}, {1, 1});
    // With the pivot on its bottom edge, the name strip sits 8 above the tile's bottom, 64 tall
    // and 270 - 30 = 240 wide in a 270 cell.
    caption.transform.pivot = {0.5f, 1};
    caption.transform.sizeDelta = {-30, 64};
    caption.transform.localPosition.y = -8;
    UIArt::OneLine(UIArt::Label(caption, "Text", offer.name, 28, UIArt::LILAC));
    return button;
}

// Lies over the right part of a friend's row, from 10 to 480 in from the right edge. In a row of
// 880 that is x 400 to 870, so the picture and the start of the name stay visible. It comes back
// hidden, and whoever asked for it has to show it.
FriendProfile::Menu FriendMenu(GameObject& row) {
    GameObject& menu = UIArt::Place(row, "FriendMenu", {1, 0.5f}, {470, 116}, {-245, 0});
    UIArt::PanelImage(menu, UIArt::NIGHT_TOP, UIArt::NIGHT_BOTTOM);
    FriendProfile::Menu parts;
    parts.viewFriendProfileButton = SmallButton(menu, "ViewFriendProfile", "VIEW", {170, 84}, {-365, 0},
                                                Color::Rgb(0x4FC3F7), Color::Rgb(0x0277BD));
    parts.sendGiftButton =
        SmallButton(menu, "SendGift", "GIFT", {170, 84}, {-185, 0}, UIArt::GREEN_TOP, UIArt::GREEN_BOTTOM);
    parts.closeMenudButton =
        SmallButton(menu, "CloseFriendMenu", "X", {84, 84}, {-55, 0}, UIArt::RED_TOP, UIArt::RED_BOTTOM);
    parts.subMenu = menu;
    menu.SetActive(false);
    return parts;
}

}  // namespace

ProfileWindow& ProfileTemplates::BuildProfileWindow(GameObject& parent) {
    GameObject& root = UIArt::Fill(parent, "ProfileWindow");
    // Opaque over the whole canvas: nothing of the scene beneath is drawn while it is open.
    SceneKit::Picture(root, nullptr, BACKDROP);
    // As tall as the canvas allows: a taller screen shows more of the lists.
    const float height = engine::Engine::Current().CanvasSize().y - 2 * FRAME_MARGIN;
    // The height is taken from the canvas once, at building; a canvas of 1920 gives 1840. The
    // panels below hang on this frame and follow its size.
    GameObject& frame = UIArt::Place(root, "ProfileFrame", CENTRE, {FRAME_WIDTH, height});
    UIArt::PanelImage(frame, UIArt::NIGHT_TOP, UIArt::NIGHT_BOTTOM, true, BACKDROP);
    auto& window = root.AddComponent<ProfileWindow>();
    UIArt::Label(UIArt::Place(frame, "Title", TOP, {700, 130}, {0, 90}), "Text", "PROFILE", 100, UIArt::GOLD);
    window.closeButton = UIArt::CandyButton(frame, "CloseProfile", "X", {1, 0}, {110, 110}, UIArt::RED_TOP,
                                            UIArt::RED_BOTTOM, {-90, 90});
    PlayerCard(frame, window);
    // Left for the social network's log-in and log-out buttons.
    window.socialButtons = UIArt::Place(frame, SOCIAL_BUTTONS, TOP, {920, 110}, {0, 712});
    Tabs(frame, window);
    // Chosen last, the panel drawn on top goes last: the others, then the dimming panel, then it.
    GiftsPanel(frame, window);
    FriendsPanel(frame, window);
    GameObject& dark = ListArea(frame, "DarkPanel");
    SceneKit::Picture(dark, nullptr, INK);
    window.darkPanel = dark;
    // The window gets the function, not a finished row, since the friends are not known yet.
    window._friendTemplate = &ProfileTemplates::BuildFriend;
    // A child of the root, not of the frame, and made after it: the dialog's dimmer then covers
    // the whole canvas, with the close button and tabs beneath it.
    RenameDialog(root, window);
    root.SetActive(false);
    return window;
}

void ProfileTemplates::PlayerCard(GameObject& frame, ProfileWindow& window) {
    GameObject& card = UIArt::Place(frame, "Player", TOP, {940, 500}, {0, 400});
    UIArt::PanelImage(card, Color::Rgb(0x2E0B52), INK);

    GameObject& avatar = UIArt::Place(card, "ChooseAvatar", {0, 0}, {280, 280}, {180, 190});
    UIArt::PanelImage(avatar, UIArt::GOLD, UIArt::GOLD_DARK);
    window._avatarButton = avatar.AddComponent<engine::Button>();
    window._avatarButton->pressedScale = 0.96f;
    // Behind a picture that is not square.
    SceneKit::Picture(UIArt::Fill(avatar, "Backing", 14), nullptr, INK).raycastTarget = false;
    GameObject& picture = UIArt::Fill(avatar, "Avatar", 14);
    window._avatar = SceneKit::Picture(picture, LobbyArt::DefaultAvatar());
    window._avatar->raycastTarget = false;
    window._avatar->preserveAspect = true;
    // Only a caption: the button is the whole avatar.
    GameObject& change = UIArt::Place(avatar, "Change", {0.5f, 1}, {200, 56}, {0, -10});
    UIArt::PanelImage(change, UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM);
    UIArt::Label(change, "Text", "CHANGE", 30);
    GameObject& problem = UIArt::Place(card, "PictureProblem", {0, 0}, {300, 120}, {180, 410});
    window._pictureProblem = UIArt::Label(problem, "Text", "", 28, WARNING);

    // Room for two lines: a long name wraps before it shrinks, and shrinks no
    // further than stays readable.
    GameObject& name = UIArt::Place(card, "PlayerName", {0, 0}, {360, 130}, {530, 80});
    window._nameUser = LeftLabel(name, "Text", "", 64);
    // LeftLabel has already made this a one-line label, so wrapping has to be switched on after
    // that call.
    window._nameUser->style.wrap = true;
    window._nameUser->minFontSize = NAME_MIN_FONT_SIZE;
    // SmallButton measures from the middle of the right edge. On this card, 500 tall, -175 comes
    // to y 250 - 175 = 75, level with the name at 80.
    Bind(SmallButton(card, "Rename", "RENAME", {190, 84}, {-130, -175}, UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM), window,
         &ProfileWindow::ShowChangeNameWindow);

    GameObject& vip = UIArt::Place(card, "Vip", {0, 0}, {120, 60}, {290, 65});
    UIArt::PanelImage(vip, UIArt::GOLD, UIArt::GOLD_DARK);
    window._vipLevel = UIArt::Label(vip, "Text", "VIP", 40, Color::White());
    window._vipContainer = vip;
    // Hidden until the window shows it; the container is stored beside the text so that the gold
    // plate goes with the text.
    vip.SetActive(false);
    GameObject& level = UIArt::Place(card, "ProfileLevel", {0, 0}, {570, 64}, {635, 190});
    window._levelText = LeftLabel(level, "Text", "Level 1", 48);
    window._levelBar = UIArt::LevelBar(UIArt::Place(card, "ProfileLevelBar", {0, 0}, {570, 40}, {635, 285}));

    // The centres are 296 apart and each pill is 275 wide, which leaves a gap of 21. Together they
    // take 571, in line with the level bar of 570 above.
    window.balanceCoins = Balance(card, "ProfileCoins", UIArt::Coin(), 487);
    window.balanceGems = Balance(card, "ProfileGems", UIArt::Gem(), 783);
}

void ProfileTemplates::Tabs(GameObject& frame, ProfileWindow& window) {
    GameObject& tabs = UIArt::Place(frame, "Tabs", TOP, {940, 110}, {0, 830});
    struct TabLook {
        ProfileTab tab;
        const char* caption;
        float x;
    };
    // The order here is shared: gifts are entry 0 and friends entry 1 in panelButtons,
    // tabHighlights and profilePanels. A new tab has to take the same place in all three, so its
    // panel must be built in the same turn.
    for (const TabLook& look :
         {TabLook{ProfileTab::Gifts, "GIFTS", -235}, TabLook{ProfileTab::Friends, "FRIENDS", 235}}) {
        engine::Button& button =
            UIArt::CandyButton(tabs, "Tab" + std::string(ProfileTabName(look.tab)), look.caption, CENTRE, {440, 110},
                               UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM, {look.x, 0});
        GameObject& chosen = UIArt::Fill(button.Owner(), "Chosen");
        UIArt::PanelImage(chosen, Color::Rgb(0xFFE98A), Color::Rgb(0xE09A00)).raycastTarget = false;
        // Moved to the front of the children to be drawn first, so that the highlight covers the
        // button's face but not its caption.
        chosen.SetSiblingIndex(0);
        chosen.SetActive(false);
        window.panelButtons.emplace_back(button);
        window.tabHighlights.emplace_back(chosen);
    }
}

void ProfileTemplates::GiftsPanel(GameObject& frame, ProfileWindow& window) {
    GameObject& panel = ListArea(frame, "GiftsPanel");
    SceneKit::Picture(panel, nullptr, LIST_INK);
    GameObject& content = ScrollList(panel);
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    // With the padding, three entries and two gaps, the list comes to 10 + 3 * 160 + 2 * 14 = 518,
    // less than the view's 864 on the shortest canvas.
    group.spacing = ROW_GAP;
    group.paddingTop = 10;
    // Greetings, not payments: nothing is credited for a gift, so no entry names an amount.
    GiftEntry(content, "Slots Team", "Welcome to the casino!");
    GiftEntry(content, "Carnival Queen", "Sends you her best wishes");
    GiftEntry(content, "Viking Jarl", "Raises a horn to your luck");
    window.giftsContent = content.AddComponent<ContentSize>();
    window.profilePanels.emplace_back(panel);
}

void ProfileTemplates::FriendsPanel(GameObject& frame, ProfileWindow& window) {
    GameObject& panel = ListArea(frame, "FriendsPanel");
    SceneKit::Picture(panel, nullptr, LIST_INK);
    // Made before the list and so drawn beneath it; the list's view is clear, which lets the note
    // show through while there are no rows.
    GameObject& none = UIArt::Place(panel, "NoFriends", CENTRE, {800, 240});
    UIArt::Label(none, "Text", "Your friends will show here\nonce you log in with Facebook", 44, UIArt::LILAC);
    window.noFriendsNote = none;
    GameObject& content = ScrollList(panel);
    // ScrollList returns only the content, so the masked view is reached as its parent. Both grids
    // stand in this one scrolling list and judge which rows are in view against the same viewport.
    GameObject& viewport = *content.Parent();
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.paddingTop = 10;
    window.onlineFriendsContent = FriendGrid(content, "OnlineFriends", viewport);
    window.offlineFriendsContent = FriendGrid(content, "OfflineFriends", viewport);
    window.friendsContnet = content.AddComponent<ContentSize>();
    window.profilePanels.emplace_back(panel);
}

void ProfileTemplates::RenameDialog(GameObject& root, ProfileWindow& window) {
    GameObject& dialog = UIArt::Fill(root, "RenameDialog");
    SceneKit::Picture(dialog, StartArt::Dimmer());
    GameObject& panel = UIArt::Place(SceneKit::DesignArea(dialog), "Panel", CENTRE, {880, 700});
    UIArt::PanelImage(panel, UIArt::BERRY_TOP, UIArt::NIGHT_BOTTOM);
    UIArt::Label(UIArt::Place(panel, "Title", TOP, {780, 110}, {0, 95}), "Text", "YOUR NAME", 72, UIArt::GOLD);

    GameObject& box = UIArt::Place(panel, "NameField", TOP, {760, 120}, {0, 250});
    UIArt::PanelImage(box, Color::Rgb(0x1A0633), Color::Rgb(0x2E0B52));
    auto& field = box.AddComponent<engine::InputField>();
    field.characterLimit = 20;
    GameObject& typed = UIArt::Fill(box, "Text");
    // The typed text and the hint have the same inset of 30, so both start at the same place. They
    // have 760 - 60 = 700 across, which is also the caret's width.
    typed.transform.Stretch(30, 0, 30, 0);
    field.textComponent = LeftLabel(typed, "Value", "", 56);
    GameObject& hint = UIArt::Fill(box, "Placeholder");
    hint.transform.Stretch(30, 0, 30, 0);
    LeftLabel(hint, "Text", "Type a new name", 48, UIArt::LILAC.WithAlpha(0.6f));
    field.placeholder = hint;
    // A blinking underline while the player types.
    GameObject& caret = UIArt::Place(box, "Caret", {0.5f, 1}, {700, 6}, {0, -18});
    SceneKit::Picture(caret, nullptr, UIArt::GOLD).raycastTarget = false;
    caret.SetActive(false);
    field.caret = caret;
    window._targetName = field;

    GameObject& problem = UIArt::Place(panel, "RenameProblem", TOP, {780, 130}, {0, 400});
    window._renameProblem = UIArt::Label(problem, "Text", "", 34, WARNING);
    // Save is bound here, as is the card's rename button; the cancel button is only handed over as
    // a field, like the window's close button. At 190 to either side, the two 340 wide buttons
    // leave 40 between them.
    Bind(UIArt::CandyButton(panel, "ConfirmRename", "SAVE", {0.5f, 1}, {340, 120}, UIArt::GREEN_TOP,
                            UIArt::GREEN_BOTTOM, {-190, -110}),
         window, &ProfileWindow::TryChangeName);
    window.changeNameCloseBtn = UIArt::CandyButton(panel, "CloseRename", "CANCEL", {0.5f, 1}, {340, 120},
                                                   UIArt::RED_TOP, UIArt::RED_BOTTOM, {190, -110});
    // Both fields hold the same object, so switching either one off hides the dimmer and the panel
    // together.
    window.changeNamePanel = dialog;
    window._changeNameWindow = dialog;
    dialog.SetActive(false);
}

// Builds one friend's row for the grids, without a friend's data: the name is empty and the
// picture unset. The parts are collected first because the FriendProfile takes them in its
// constructor.
FriendProfile& ProfileTemplates::BuildFriend(GameObject& parent) {
    GameObject& row = parent.CreateChild("Friend");
    row.transform.SetSize(ROW_SIZE);
    UIArt::PanelImage(row, UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM, true, LIST_INK);
    FriendProfile::Parts parts;
    parts.friendButton = row.AddComponent<engine::Button>();
    // From here on the row is found as "OpenFriendMenu", no longer as "Friend": the whole row is
    // the button that opens the menu.
    row.SetName("OpenFriendMenu");
    GameObject& frame = UIArt::Place(row, "Picture", LEFT, {104, 104}, {70, 0});
    // Seen until the friend's own picture arrives.
    SceneKit::Picture(frame, LobbyArt::DefaultAvatar()).raycastTarget = false;
    parts.image = SceneKit::Picture(UIArt::Fill(frame, "Avatar"), nullptr);
    parts.image->raycastTarget = false;
    GameObject& name = UIArt::Place(row, "Name", LEFT, {560, 80}, {420, 0});
    parts.name = LeftLabel(name, "Text", "", 46);

    // No menu exists yet; the row gets the function and has one built when it calls it, so a long
    // list does not start with three more buttons in every row.
    parts.buildMenu = &FriendMenu;
    return row.AddComponent<FriendProfile>(std::move(parts));
}

void ProfileTemplates::PresentGallery(const std::string& title,
                                      const std::vector<platform::LocalGallery::Offer>& offers,
                                      platform::LocalGallery::Chosen chosen) {
    // Over the profile window that asked, so that closing the window takes the chooser along.
    const ProfileWindow* window = engine::Engine::Current().Scenes().FindObjectOfType<ProfileWindow>();
    auto* ui = dynamic_cast<UIRoot*>(ToolBox::UI);
    // An open profile window comes first, then the scene's UI root if there is one of that type. A
    // window that exists but is hidden is passed over, since a chooser inside it would not be
    // seen.
    GameObject* parent = window && window->IsShow() ? &window->Owner() : ui ? &ui->Owner() : nullptr;
    if (!parent) {
        // With nowhere to show the chooser, the asker still gets an answer, the same empty one
        // that cancelling gives, and is not left waiting.
        if (chosen) chosen(std::nullopt);
        return;
    }
    GameObject& root = UIArt::Fill(*parent, GalleryChooser::NAME);
    SceneKit::Picture(root, StartArt::Dimmer());
    // The callback moves into the chooser, so from here every answer has to go through Choose; the
    // local one must not be called again.
    auto& chooser = root.AddComponent<GalleryChooser>(std::move(chosen));
    GameObject& panel = UIArt::Place(SceneKit::DesignArea(root), "Panel", CENTRE, {960, 1500});
    UIArt::PanelImage(panel, UIArt::NIGHT_TOP, UIArt::NIGHT_BOTTOM);
    UIArt::Label(UIArt::Place(panel, "Title", TOP, {860, 110}, {0, 90}), "Text", "GALLERY", 84, UIArt::GOLD);
    UIArt::Label(UIArt::Place(panel, "Purpose", TOP, {860, 90}, {0, 185}), "Text", title, 30, UIArt::LILAC);
    GameObject& tiles = UIArt::Place(panel, "Pictures", TOP, {870, 1020}, {0, 760});
    auto& grid = tiles.AddComponent<GridLayoutGroup>();
    // Three columns take 3 * 270 + 2 * 30 = 870 and three rows 3 * 320 + 2 * 30 = 1020, exactly
    // the area's size. Changing a cell or the spacing means changing the area too.
    grid.cellSize = {270, 320};
    grid.spacing = {30, 30};
    grid.constraintCount = 3;
    engine::Ref<GalleryChooser> self(chooser);
    for (std::size_t index = 0; index < offers.size(); ++index) {
        // The handler keeps the position in the list and not the offer itself, so the offers need
        // not outlive this call. The position must keep matching the order in which they were
        // given.
        PictureTile(tiles, index, offers[index]).onClick.Subscribe([self, index] {
            if (self) self->Choose(index);
        });
    }
    if (offers.empty()) UIArt::Label(tiles, "Empty", "There are no pictures here", 44, UIArt::LILAC);
    UIArt::CandyButton(panel, "CancelPicture", "CANCEL", {0.5f, 1}, {360, 120}, UIArt::RED_TOP, UIArt::RED_BOTTOM,
                       {0, -100})
        .onClick.Subscribe([self] {
            if (self) self->Choose(std::nullopt);
        });
}
