/*
 * Builds the lobby as one tree of objects under a screen root and hands the pieces to the
 * components that run it. Build adds the LobbyUI component first, because TopBar and BottomBar
 * store references to their buttons, texts and images in its fields. Later children are drawn over
 * earlier ones, so the order of calls is also the stacking: backdrop, bars, strip, reward, then
 * the popup and the windows. The strip and the timed reward take no LobbyUI; their own components,
 * SlotIconsSlider, SlotsButton and TimeReward, receive what they need when they are added.
 */
#include "game/scenes/LobbySceneBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/art/SymbolArt.h"
#include "game/art/ThemeArt.h"
#include "game/economy/Shop.h"
#include "game/economy/TimeReward.h"
#include "game/scenes/LobbyArt.h"
#include "game/scenes/MachineTitles.h"
#include "game/scenes/OptionsTemplates.h"
#include "game/scenes/ProfileTemplates.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/SocialTemplates.h"
#include "game/scenes/StartArt.h"
#include "game/scenes/UIArt.h"
#include "game/scenes/UITemplates.h"
#include "game/services/social/FacebookLoginBtn.h"
#include "game/startup/GameData.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/lobby/SlotIconsSlider.h"
#include "game/ui/lobby/SlotsButton.h"
#include "game/ui/profile/ProfileWindow.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr float TOP_BAR_HEIGHT = 230;
constexpr float BOTTOM_BAR_HEIGHT = 210;
constexpr float STRIP_HEIGHT = 880;
// The distance from one card's left edge to the next: 600 + 50 = 650. The content's width and the
// cards' positions both come from it, so they must change together.
constexpr float STRIP_STRIDE = LobbySceneBuilder::CARD_WIDTH + LobbySceneBuilder::CARD_GAP;
constexpr Color NIGHT_INK = Color::Rgb(0x2A0A3D);
constexpr float CARD_INSET = 22;  // the card's rim around its picture
constexpr float CAPTION_HEIGHT = 190;  // the band under the picture with the machine's name
// Opaque: a flat fill without blending is the cheapest thing the software renderer draws.
constexpr Color BAR_INK = Color::Rgb(0x1C0730);

// A bar along the top (edge 0) or the bottom (edge 1) of its parent.
GameObject& EdgeBar(GameObject& parent, const std::string& name, float edge, float height) {
    // Both anchors and the pivot sit on the same edge, so the bar spans the parent's width and its
    // height grows inwards: down from the top for edge 0, up from the bottom for edge 1.
    GameObject& bar = UIArt::Region(parent, name, {0, edge}, {1, edge});
    bar.transform.pivot = {0.5f, edge};
    bar.transform.sizeDelta = {0, height};
    return bar;
}

// A rounded pill with an icon at its left and a readable number.
engine::Button& CurrencyPill(GameObject& bar, const std::string& name, const std::string& textName,
                             std::shared_ptr<engine::Sprite> icon, Vec2 anchor, Vec2 size, Vec2 offset,
                             engine::Ref<engine::Text>& value) {
    // The caller's reference is filled through `value`, so LobbyUI can change the number later
    // without searching the tree for it.
    GameObject& pill = UIArt::Place(bar, name, anchor, size, offset);
    UIArt::PanelImage(pill, Color::Rgb(0x2B0F4C), Color::Rgb(0x14052A));
    engine::Button& button = pill.AddComponent<engine::Button>();
    button.pressedScale = 0.96f;
    UIArt::Icon(pill, "Icon", std::move(icon), {0, 0.5f}, {76, 76}, {48, 0});
    GameObject& number = UIArt::Region(pill, textName, {0, 0}, {1, 1});
    // Keeps the number clear of the icon, which is 76 wide and centred 48 from the left, so it
    // ends at 86; the text starts at 88.
    number.transform.Stretch(88, 0, 18, 0);
    value = UIArt::OneLine(UIArt::Label(number, "Value", "0", 42, UIArt::GOLD));
    return button;
}

// A wash over the whole parent, used for both the lock and the "coming soon" cover. Sliced drawing
// keeps the picture's borders unstretched at the card's size.
GameObject& Shaded(GameObject& parent, const std::string& name) {
    GameObject& shade = UIArt::Fill(parent, name);
    engine::Image& image = SceneKit::Picture(shade, LobbyArt::Shade());
    image.type = engine::Image::Type::Sliced;
    return shade;
}
}  // namespace

// The scene must be empty of these parts when this runs, since it creates rather than looks up.
// LobbyUI has to exist before TopBar and BottomBar, and the login button before the popup is tied
// to it.
void LobbySceneBuilder::Build(engine::Scene& scene) {
    GameObject& ui = SceneKit::ScreenRoot(scene, "LobbyUI");
    // Read once here: the backdrop is scaled to the canvas as it is at build time.
    const engine::Vec2 canvas = engine::Engine::Current().CanvasSize();
    SceneKit::Picture(SceneKit::Fill(ui, "Background"),
                      LobbyArt::AtSize("lobby/backdrop", StartArt::StartBackground(), canvas));
    SceneKit::SceneServices(scene, true);
    LobbyUI& lobby = ui.AddComponent<LobbyUI>();
    ui.AddComponent<engine::Animator>().Map(LobbyUI::START_TRIGGER, engine::Clip::Pulse(1.02f, 0.35f));

    TopBar(ui, lobby);
    Strip(ui);
    TimedReward(ui);
    BottomBar(ui, lobby);
    FacebookLoginBtn& login = SocialButtons(ui);
    // Over the lobby's parts and under its windows.
    FacebookRewardPopup& reward = SocialTemplates::BuildRewardPopup(ui);
    // The same popup goes to both the lobby and the login button, so either can reach it.
    lobby._facebookRewardPopup = reward;
    login.facebookPopup = reward;

    lobby._optionWindow = OptionsTemplates::BuildOptionsWindow(ui);
    ProfileWindow& profile = ProfileTemplates::BuildProfileWindow(ui);
    lobby.profile = profile;
    // The profile window may come without a place for the social buttons; then no row is built.
    if (profile.socialButtons) SocialTemplates::BuildProfileRow(*profile.socialButtons, profile.Owner());
    lobby.shop = UITemplates::BuildShop(ui);
}

FacebookLoginBtn& LobbySceneBuilder::SocialButtons(GameObject& ui) {
    // Anchored to the screen's top right corner. The offset counts from the top bar's height, so a
    // taller bar pushes the buttons down with it: 230 + 70 = 300 to their middle, 250 to their
    // top.
    GameObject& area = UIArt::Place(ui, "Social", {1, 0}, {250, 100}, {-155, TOP_BAR_HEIGHT + 70});
    return SocialTemplates::BuildLoginButtons(area);
}

// Fills the LobbyUI fields for the avatar, level and balances. The shade and rim are created first
// so that the rest is drawn over them.
void LobbySceneBuilder::TopBar(GameObject& ui, LobbyUI& lobby) {
    GameObject& bar = EdgeBar(ui, "TopBar", 0, TOP_BAR_HEIGHT);
    SceneKit::Picture(SceneKit::Fill(bar, "Shade"), nullptr, BAR_INK);
    GameObject& rim = UIArt::Region(bar, "Rim", {0, 1}, {1, 1});
    rim.transform.sizeDelta = {0, 6};
    SceneKit::Picture(rim, nullptr, UIArt::GOLD);

    GameObject& avatar = UIArt::Place(bar, "OpenProfile", {0, 0.5f}, {150, 150}, {95, 0});
    lobby._defaultSpriteAvatar = LobbyArt::DefaultAvatar();
    // The image gets no sprite here; the default picture is only handed over beside it.
    lobby._avatar = avatar.AddComponent<engine::Image>();
    lobby._avatar->preserveAspect = true;  // a picture from the gallery may be of any shape
    engine::Button& profile = avatar.AddComponent<engine::Button>();
    profile.pressedScale = 0.95f;
    lobby.profileBtn = profile;

    GameObject& level = UIArt::Place(bar, "Level", {0, 0.5f}, {220, 60}, {290, -26});
    engine::Text& levelText = UIArt::OneLine(UIArt::Label(level, "Value", "1 level", 42, Color::White()));
    levelText.style.horizontal = engine::HorizontalAlign::Left;
    lobby._textLevelPB = levelText;
    lobby._sliderPB = UIArt::LevelBar(UIArt::Place(bar, "LevelBar", {0, 0.5f}, {220, 34}, {290, 36}));

    // Both pills hang from the right edge. The gems' pill is 260 wide around -145 and the coins'
    // 380 around -475, which leaves 10 between them; widening one means moving the other.
    lobby._currencyButtonCoins =
        CurrencyPill(bar, "OpenShop", "Balance", UIArt::Coin(), {1, 0.5f}, {380, 96}, {-475, 0}, lobby.balanceValue);
    lobby._currencyButtonCrystals = CurrencyPill(bar, "OpenShopGems", "Gems", UIArt::Gem(), {1, 0.5f}, {260, 96},
                                                 {-145, 0}, lobby._cristalBalanceValue);
}

// Builds the heading, the scrolling row of cards and the dots below it. The heading and dots are
// placed from STRIP_HEIGHT / 2 above and below the middle, so they follow a change of the strip's
// height.
void LobbySceneBuilder::Strip(GameObject& ui) {
    GameObject& title = UIArt::Place(ui, "Title", {0.5f, 0.5f}, {1000, 90}, {0, -STRIP_HEIGHT / 2 - 50});
    engine::Text& heading = UIArt::Label(title, "Text", "CHOOSE YOUR MACHINE", 64, UIArt::GOLD);
    heading.style.face = engine::FontFace::CondensedBold;
    heading.style.outlineWidth = 5;
    heading.style.outlineColor = NIGHT_INK;
    heading.style.shadowColor = Color{0, 0, 0, 0.5f};
    heading.style.shadowOffset = {0, 6};

    GameObject& strip = UIArt::Region(ui, "SlotStrip", {0, 0.5f}, {1, 0.5f});
    strip.transform.sizeDelta = {0, STRIP_HEIGHT};
    strip.transform.localPosition.y = 10;
    // Invisible, but it gives the strip something to be hit in the gaps between the cards, so a
    // drag can start there too.
    engine::Image& hitArea = strip.AddComponent<engine::Image>();
    hitArea.color = Color::Clear();
    engine::ScrollView& scroll = strip.AddComponent<engine::ScrollView>();
    scroll.vertical = false;
    // The content may travel past the strip's ends, which a first or last card needs in order to
    // stand in the middle of the screen.
    scroll.movementType = engine::ScrollView::MovementType::Unrestricted;
    scroll.decelerationRate = 0.05f;

    GameObject& content = strip.CreateChild("Content");
    // Full height, held by its left edge, so the x of each card is measured from the start of the
    // content.
    content.transform.anchorMin = {0, 0};
    content.transform.anchorMax = {0, 1};
    content.transform.pivot = {0, 0.5f};
    // One stride more than there are machines, for LeadIn: four machines would give 650 * 5 =
    // 3250.
    content.transform.sizeDelta = {STRIP_STRIDE * (SlotsTypes::ALL.size() + 1), 0};
    scroll.content = content;
    // An empty child of a card's size in place 0. The cards and selectedPanID both count it, so
    // removing it would shift each of them by one.
    GameObject& leadIn = content.CreateChild("LeadIn");
    leadIn.transform.anchorMin = {0, 0.5f};
    leadIn.transform.anchorMax = {0, 0.5f};
    leadIn.transform.pivot = {0, 0.5f};
    leadIn.transform.SetSize({CARD_WIDTH, CARD_HEIGHT});
    for (std::size_t i = 0; i < SlotsTypes::ALL.size(); ++i) {
        MachineCard(content, SlotsTypes::ALL[i], STRIP_STRIDE * static_cast<float>(i + 1));
    }

    GameObject& dots = UIArt::Place(ui, "Dots", {0.5f, 0.5f}, {400, 40}, {0, STRIP_HEIGHT / 2 + 40});
    SlotIconsSlider& slider = strip.AddComponent<SlotIconsSlider>(
        engine::Ref<engine::ScrollView>(scroll), engine::Ref<GameObject>(content),
        SlotIconsSlider::Look{LobbyArt::Dot(true), LobbyArt::Dot(false), engine::Ref<GameObject>(dots)});
    const std::optional<SlotsType> last = SlotsTypes::FromName(GameData::CurrentSlot());
    // Adds 1 for LeadIn: a machine with the value 3 is pan 4. This holds while ALL lists the types
    // in the order of their values. A name that matches no machine selects the first card.
    slider.selectedPanID = last ? static_cast<int>(*last) + 1 : 1;
}

// Builds the card around its depth order: picture, hero and caption at the default z, the lock's
// wash at 1, the "coming soon" cover at 2, padlock and requirement text at 3. SlotsButton comes
// last because it takes references to the lock parts.
GameObject& LobbySceneBuilder::MachineCard(GameObject& content, SlotsType type, float x) {
    const std::string name(SlotsTypes::Name(type));
    const Theme theme = StartArt::ThemeOf(name);
    const engine::Palette& palette = ThemeArt::Of(theme).palette;
    GameObject& card = content.CreateChild("Open" + name);
    card.transform.anchorMin = {0, 0.5f};
    card.transform.anchorMax = {0, 0.5f};
    card.transform.pivot = {0, 0.5f};
    card.transform.SetSize({CARD_WIDTH, CARD_HEIGHT});
    card.transform.localPosition.x = x;

    // The first child marks a machine out of play; drawn over the rest.
    GameObject& unavailable = Shaded(card, "Unavailable");
    // Being the first child would put it under its siblings; the raised z brings it over the
    // lock's wash while it keeps its place in the tree.
    unavailable.transform.localPosition.z = 2;
    UIArt::Label(unavailable, "Text", "COMING\nSOON", 80, Color::Rgb(0xE1D5F5));
    unavailable.SetActive(false);

    UIArt::PanelImage(card, palette.accent, palette.accentDark);
    engine::Button& button = card.AddComponent<engine::Button>();
    button.pressedScale = 0.97f;
    GameObject& picture = UIArt::Fill(card, "Picture");
    picture.transform.Stretch(CARD_INSET, CARD_INSET, CARD_INSET, CAPTION_HEIGHT);
    // The same rectangle that Stretch leaves, 600 - 44 = 556 by 830 - 22 - 190 = 618. If the two
    // differ, the cached picture is no longer drawn at its own size. The key holds the machine's
    // name, so each card has its own entry.
    const engine::Vec2 pictureSize{CARD_WIDTH - 2 * CARD_INSET, CARD_HEIGHT - CARD_INSET - CAPTION_HEIGHT};
    SceneKit::Picture(picture, LobbyArt::AtSize("lobby/card/" + name, StartArt::ThemeBackground(theme), pictureSize))
        .raycastTarget = false;
    GameObject& hero = UIArt::Place(card, "Hero", {0.5f, 0}, {430, 430}, {0, 330});
    // Drawn at 430 pixels for a box of 430, so it needs no scaling. Out of the hit test, it leaves
    // presses to the card.
    SceneKit::Picture(hero, SymbolArt::Card(theme, 1, 430)).raycastTarget = false;
    GameObject& caption = UIArt::Region(card, "Caption", {0, 1}, {1, 1});
    caption.transform.pivot = {0.5f, 1};
    caption.transform.sizeDelta = {0, 170};
    engine::Text& title = UIArt::Label(caption, "Text", MachineTitles::Of(name), 84, palette.rimLight);
    title.style.face = engine::FontFace::CondensedBold;
    title.style.outlineWidth = 5;
    title.style.outlineColor = palette.accentDark;

    GameObject& lockPanel = Shaded(card, "LockPanel");
    lockPanel.transform.localPosition.z = 1;
    // Presses find their handler up from the hit object: a button of its own
    // makes the shown lock take them, so an active machine stays shut under it.
    lockPanel.AddComponent<engine::Button>();
    GameObject& locker = UIArt::Icon(card, "Locker", LobbyArt::Padlock(), {0.5f, 0.5f}, {170, 212}, {0, -110});
    locker.transform.localPosition.z = 3;
    GameObject& lockText = UIArt::Place(card, "Lock" + name, {0.5f, 0.5f}, {520, 220}, {0, 130});
    lockText.transform.localPosition.z = 3;
    // Starts empty instead of inactive: unlike the wash and the padlock, this object stays on, so
    // whatever text it is given shows.
    engine::Text& required = UIArt::Label(lockText, "Text", "", 72, Color::White());
    required.style.outlineWidth = 5;
    lockPanel.SetActive(false);
    locker.SetActive(false);
    card.AddComponent<SlotsButton>(type, engine::Ref<GameObject>(lockPanel), engine::Ref<engine::Text>(required),
                                   engine::Ref<GameObject>(locker));
    return card;
}

// Sits above the bottom bar: its middle is 210 + 110 = 320 from the screen's bottom, so the 170
// high panel starts 25 above the bar.
void LobbySceneBuilder::TimedReward(GameObject& ui) {
    GameObject& panel = UIArt::Place(ui, "CollectTimedReward", {0.5f, 1}, {780, 170}, {0, -BOTTOM_BAR_HEIGHT - 110});
    UIArt::PanelImage(panel, UIArt::BERRY_TOP, UIArt::BERRY_BOTTOM);
    engine::Button& button = panel.AddComponent<engine::Button>();
    button.pressedScale = 0.96f;
    // Shares its centre with the gift and is created before it, so it turns behind it. At 260 it
    // reaches past the panel's 170.
    GameObject& rays = UIArt::Icon(panel, "SunShine", LobbyArt::SunRays(), {0, 0.5f}, {260, 260}, {110, 0});
    GameObject& gift = UIArt::Icon(panel, "Gift", LobbyArt::Gift(), {0, 0.5f}, {150, 150}, {110, -6});
    GameObject& words = UIArt::Region(panel, "Words", {0, 0}, {1, 1});
    words.transform.Stretch(220, 10, 30, 10);
    GameObject& captionBox = UIArt::Region(words, "Caption", {0, 0}, {1, 0.5f});
    engine::Text& caption = UIArt::Label(captionBox, "Text", "FREE COINS IN", 46, Color::White());
    engine::Text& time = UIArt::Label(words, "TimedRewardTime", "00:00:00", 62, UIArt::GOLD);
    // The caption has the upper half of Words; raising this anchor leaves the time the lower half.
    time.Owner().transform.anchorMin = {0, 0.5f};
    caption.raycastTarget = time.raycastTarget = false;
    auto& reward = panel.AddComponent<Tarvo_TimeReward::TimeReward>(
        Tarvo_TimeReward::TimeReward::Parts{gift, time, rays, caption, "COLLECT NOW!", "FREE COINS IN", captionBox});
    // The handler keeps a reference it can test, so a press after the reward component is gone
    // does nothing.
    engine::Ref<Tarvo_TimeReward::TimeReward> claim(reward);
    button.onClick.Subscribe([claim] {
        if (claim) claim->TryGetReward();
    });
}

void LobbySceneBuilder::BottomBar(GameObject& ui, LobbyUI& lobby) {
    GameObject& bar = EdgeBar(ui, "BottomBar", 1, BOTTOM_BAR_HEIGHT);
    SceneKit::Picture(SceneKit::Fill(bar, "Shade"), nullptr, BAR_INK);
    GameObject& rim = UIArt::Region(bar, "Rim", {0, 0}, {1, 0});
    rim.transform.sizeDelta = {0, 6};
    SceneKit::Picture(rim, nullptr, UIArt::GOLD);
    lobby.friendsBtn = UIArt::CandyButton(bar, "OpenFriends", "Friends", {0.5f, 0.5f}, {280, 120}, Color::Rgb(0x4FC3F7),
                                          Color::Rgb(0x0277BD), {-360, 0});
    // Named like the coins' pill in the top bar; LobbyUI tells the two apart by the references it
    // holds, not by name.
    lobby.shopBtnDown =
        UIArt::CandyButton(bar, "OpenShop", "SHOP", {0.5f, 0.5f}, {360, 150}, UIArt::GREEN_TOP, UIArt::GREEN_BOTTOM);
    lobby.optionsBtn = UIArt::CandyButton(bar, "OpenOptions", "Options", {0.5f, 0.5f}, {280, 120}, Color::Rgb(0xFFB74D),
                                          Color::Rgb(0xE65100), {360, 0});
}
