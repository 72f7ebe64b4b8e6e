/*
 * Builds the social login's user interface: a popup for choosing between two saved games, a reward
 * invitation, and the login, logout, invite and share buttons. Both popups start from Frame, which
 * gives a dimmed root, a panel and a title, and then add their own lines and buttons. The popup
 * component goes on the root once its widgets exist, because it is given references to them.
 * BuildProfileRow ties the pieces together by handing its login button a reward invitation built
 * over the window.
 */
#include "game/scenes/SocialTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/resources/Resources.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StartArt.h"
#include "game/scenes/UIArt.h"
#include "game/services/social/FacebookLoginBtn.h"
#include "game/services/social/FacebookLogout.h"
#include "game/services/social/FacebookMergePopup.h"
#include "game/services/social/FacebookRequestButton.h"
#include "game/services/social/FacebookRewardPopup.h"
#include "game/services/social/FacebookShareButton.h"
#include "game/ui/PopupTemplates.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 TOP{0.5f, 0};
constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Color SOCIAL_TOP = Color::Rgb(0x4C8DFF);
constexpr Color SOCIAL_BOTTOM = Color::Rgb(0x1549B8);
constexpr Vec2 MERGE_SIZE{980, 1280};
constexpr Vec2 SIDE_SIZE{430, 740};

// Dim is created before the frame so that it lies behind it. The title is 200 narrower than the
// panel, so a 980 wide panel gets a 780 wide title. The caller adds its content to the returned
// frame and its component to the root.
GameObject& Frame(GameObject& root, Vec2 size, const std::string& title, int titleSize) {
    root.transform.Stretch();
    SceneKit::Picture(UIArt::Fill(root, "Dim"), StartArt::Dimmer());
    GameObject& frame = UIArt::Place(root, "Frame", CENTRE, size);
    UIArt::PanelImage(frame, UIArt::BERRY_TOP, UIArt::NIGHT_BOTTOM);
    auto& animator = frame.AddComponent<engine::Animator>();
    // Unscaled time lets the opening flash play even while game time is slowed or stopped.
    animator.useUnscaledTime = true;
    animator.Map(Popup::OPEN_TRIGGER, engine::Clip::Flash(UIArt::GOLD, 0.35f));
    GameObject& header = UIArt::Place(frame, "Title", TOP, {size.x - 200, 110}, {0, 95});
    UIArt::Label(header, "Text", title, titleSize, UIArt::GOLD);
    return frame;
}

// `name` goes to the placed box, and the text itself sits in a child called "Text". It starts
// empty: the caller either sets `.text` at once or passes the reference to a popup.
engine::Text& Line(GameObject& parent, const std::string& name, Vec2 size, Vec2 offset, int fontSize, Color color) {
    return UIArt::Label(UIArt::Place(parent, name, TOP, size, offset), "Text", "", fontSize, color);
}

// A row of an icon and a number, centred in the side's card.
engine::Text& Amount(GameObject& side, const std::string& name, std::shared_ptr<engine::Sprite> icon, float y) {
    // The icon spans -185 to -115 and the number's box -105 to 185, which centres the pair with a
    // gap of 10. Left alignment keeps the number beside its icon however few digits it has.
    UIArt::Icon(side, name + "Icon", std::move(icon), TOP, {70, 70}, {-150, y + 5});
    engine::Text& value = Line(side, name, {290, 80}, {40, y}, 50, Color::White());
    value.style.horizontal = engine::HorizontalAlign::Left;
    return value;
}

// Borrowed pointers to components that the card's objects own. Side sets each of them before
// returning, so BuildMerge can dereference them without a check.
struct SideTexts {
    engine::Text* date = nullptr;
    engine::Text* level = nullptr;
    engine::Text* coins = nullptr;
    engine::Text* gems = nullptr;
    engine::Button* keep = nullptr;
};

// One side's card; its texts are named after the side ("SocialLevel", "DeviceCoins", ...).
SideTexts Side(GameObject& frame, const std::string& name, const std::string& heading, float x, Color top, Color bottom,
               const std::string& button) {
    GameObject& side = UIArt::Place(frame, name + "Side", TOP, SIDE_SIZE, {x, 720});
    UIArt::PanelImage(side, UIArt::NIGHT_TOP, UIArt::NIGHT_BOTTOM);
    SideTexts texts;
    Line(side, name + "Heading", {400, 80}, {0, 70}, 46, UIArt::GOLD).text = heading;
    texts.date = &Line(side, name + "Date", {400, 60}, {0, 135}, 32, UIArt::LILAC);
    Line(side, name + "LevelCaption", {400, 50}, {0, 215}, 34, UIArt::LILAC).text = "LEVEL";
    texts.level = &Line(side, name + "Level", {400, 110}, {0, 290}, 96, Color::White());
    texts.coins = &Amount(side, name + "Coins", UIArt::Coin(), 420);
    texts.gems = &Amount(side, name + "Gems", UIArt::Gem(), 510);
    texts.keep = &UIArt::CandyButton(side, button, "KEEP", {0.5f, 1}, {320, 120}, top, bottom, {0, -90});
    return texts;
}

}  // namespace

void SocialTemplates::Register(engine::Resources& resources) {
    PopupTemplates::Register<FacebookMergePopup>(resources, "FacebookMerge", BuildMerge);
}

void SocialTemplates::BuildMerge(GameObject& root) {
    GameObject& frame = Frame(root, MERGE_SIZE, "TWO GAMES FOUND", 64);
    engine::Text& question = Line(frame, "Question", {880, 150}, {0, 250}, 42, Color::White());
    question.text = "Your social account already has a game of its own. Which progress do you keep?";
    // The cards' positions are 470 apart (-235 to 235) and each is 430 wide, which leaves 40
    // between them. A wider SIDE_SIZE needs larger offsets.
    const SideTexts social =
        Side(frame, "Social", "SOCIAL", -235, SOCIAL_TOP, SOCIAL_BOTTOM, FacebookMergePopup::KEEP_SOCIAL);
    const SideTexts local = Side(frame, "Device", "THIS DEVICE", 235, UIArt::GREEN_TOP, UIArt::GREEN_BOTTOM,
                                 FacebookMergePopup::KEEP_LOCAL);
    Line(frame, "Warning", {880, 90}, {0, 1170}, 36, UIArt::LILAC).text = "The other progress cannot be restored.";

    auto& popup = root.AddComponent<FacebookMergePopup>();
    // The popup sits on the root, but its opening animation targets the frame, which holds the
    // Animator. The flash therefore plays on the panel and not on the dimmed background.
    popup.TargetOpenAnimation = frame;
    popup._fbDate = *social.date;
    popup._fbLevel = *social.level;
    popup._fbCoins = *social.coins;
    popup._fbCrystals = *social.gems;
    popup._fbButton = *social.keep;
    popup._localLevel = *local.level;
    popup._localCoins = *local.coins;
    popup._localCrystals = *local.gems;
    popup._localButton = *local.keep;
}

// Frame stretches the new root over `parent`, so the choice of parent decides how much of the
// screen is dimmed. The invitation is returned inactive and stays out of sight until its object is
// activated.
FacebookRewardPopup& SocialTemplates::BuildRewardPopup(GameObject& parent) {
    GameObject& root = parent.CreateChild("FacebookRewardPopup");
    GameObject& frame = Frame(root, {900, 920}, "FREE COINS!", 84);
    UIArt::Icon(frame, "Coin", UIArt::Coin(), TOP, {260, 260}, {0, 300});
    Line(frame, "Pitch", {780, 200}, {0, 540}, 48, Color::White()).text =
        "Log in with your social account and collect a bonus of free coins!";
    auto& popup = root.AddComponent<FacebookRewardPopup>();
    popup.popupPanel = frame;
    popup.loginButton = UIArt::CandyButton(frame, FacebookRewardPopup::LOGIN, "LOG IN", {0.5f, 1}, {460, 140},
                                           SOCIAL_TOP, SOCIAL_BOTTOM, {0, -130});
    popup.OkButton = UIArt::CandyButton(frame, FacebookRewardPopup::CLOSE, "X", {1, 0}, {110, 110}, UIArt::RED_TOP,
                                        UIArt::RED_BOTTOM, {-75, 75});
    root.SetActive(false);
    return popup;
}

// Both buttons take their size from the area's sizeDelta, so the area needs a fixed size, as
// UIArt::Place gives it. An area made by UIArt::Region has a sizeDelta of zero and would give
// buttons of no size. Logout is created first so that login lies on top.
FacebookLoginBtn& SocialTemplates::BuildLoginButtons(GameObject& area) {
    // The login button stands over the logout button and hides while logged in.
    engine::Button& logout = UIArt::CandyButton(area, FacebookLogout::NAME, "Log out", CENTRE, area.transform.sizeDelta,
                                                Color::Rgb(0x90A4AE), Color::Rgb(0x455A64));
    logout.Owner().AddComponent<FacebookLogout>();
    engine::Button& login = UIArt::CandyButton(area, FacebookLoginBtn::NAME, "Log in", CENTRE, area.transform.sizeDelta,
                                               SOCIAL_TOP, SOCIAL_BOTTOM);
    return login.Owner().AddComponent<FacebookLoginBtn>();
}

void SocialTemplates::BuildProfileRow(GameObject& row, GameObject& window) {
    constexpr Vec2 BUTTON{280, 100};
    // Three buttons 280 wide at -310, 0 and 310 leave gaps of 30 and make a row 900 wide.
    FacebookLoginBtn& login = BuildLoginButtons(UIArt::Place(row, "Login", CENTRE, BUTTON, {-310, 0}));
    UIArt::CandyButton(row, FacebookRequestButton::NAME, "Invite", CENTRE, BUTTON, UIArt::GREEN_TOP,
                       UIArt::GREEN_BOTTOM)
        .Owner()
        .AddComponent<FacebookRequestButton>();
    UIArt::CandyButton(row, FacebookShareButton::NAME, "Share", CENTRE, BUTTON, SOCIAL_TOP, SOCIAL_BOTTOM, {310, 0})
        .Owner()
        .AddComponent<FacebookShareButton>();
    // Built under the window and not under the row, so its dimmer covers the whole window.
    login.facebookPopup = BuildRewardPopup(window);
}
