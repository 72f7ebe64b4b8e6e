/*
 * Builds the local network's login prompt from engine objects and passes the player's choice back
 * to the LocalSocial that asked for it. Present creates the tree in the active scene, ties it to
 * the network by a weak lifeline and keeps it across scene loads. The three buttons lead to
 * Answer, which reports the choice and destroys the tree, while OnDestroy reports a cancel when no
 * button was pressed. Both go through _answered, so one dialog sends at most one answer.
 */
#include "platform/social/LoginDialog.h"

#include <string>

#include "engine/art/ArtCache.h"
#include "engine/art/ArtKit.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "platform/social/SocialPortrait.h"

namespace platform {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The offsets in Build are fitted to this height by hand: the lowest button starts at 1030 and is
// 110 tall, so it ends at 1140 and leaves 40 below it. A taller row means moving those after it.
constexpr Vec2 PANEL_SIZE{900, 1180};
constexpr Color NETWORK_BLUE = Color::Rgb(0x1877F2);
constexpr Color PAPER = Color::Rgb(0xF7F8FA);
constexpr Color INK = Color::Rgb(0x1C1E21);
constexpr Color MUTED = Color::Rgb(0x65676B);
constexpr int PORTRAIT = 240;

// A child at `offset` from the top centre of its parent.
GameObject& Place(GameObject& parent, const std::string& name, Vec2 size, Vec2 offset) {
    GameObject& object = parent.CreateChild(name);
    // Anchor and pivot are both the top centre, so offset.y is the gap from the parent's top edge
    // to the child's, growing downwards, and an offset.x of 0 centres the child.
    object.transform.SetAnchors({0.5f, 0});
    object.transform.pivot = {0.5f, 0};
    object.transform.localPosition = {offset.x, offset.y, 0};
    object.transform.SetSize(size);
    return object;
}

engine::Text& Words(GameObject& parent, const std::string& name, const std::string& text, int fontSize, Vec2 size,
                    Vec2 offset, Color color, engine::FontFace face = engine::FontFace::Sans) {
    engine::Text& label = Place(parent, name, size, offset).AddComponent<engine::Text>(text, fontSize);
    label.color = color;
    label.style.face = face;
    label.raycastTarget = false;
    return label;
}

engine::Image& Backing(GameObject& object, std::shared_ptr<engine::Sprite> sprite, Color color = Color::White()) {
    engine::Image& image = object.AddComponent<engine::Image>(std::move(sprite));
    image.color = color;
    // Only a sprite with a border is sliced, which keeps its corners in shape when a small card is
    // stretched to the panel's size. A portrait without a border is scaled whole.
    if (image.sprite && !image.sprite->Border().IsEmpty()) image.type = engine::Image::Type::Sliced;
    return image;
}

engine::Button& PressButton(GameObject& parent, const std::string& name, const std::string& caption, Vec2 size,
                            Vec2 offset, Color face, Color ink) {
    GameObject& object = Place(parent, name, size, offset);
    Backing(object, engine::ArtKit::Button(face, static_cast<int>(size.y)));
    engine::Button& button = object.AddComponent<engine::Button>();
    button.pressedScale = 0.96f;
    // The caption is sized from the button's height: 130 gives a font size of 52, 110 gives 44.
    engine::Text& label =
        object.CreateChild("Text").AddComponent<engine::Text>(caption, static_cast<int>(size.y * 0.4f));
    label.Owner().transform.Stretch();
    label.color = ink;
    label.style.face = engine::FontFace::SansBold;
    // The label is stretched over the whole button, so as a hit target it would stand between the
    // press and the button.
    label.raycastTarget = false;
    return button;
}

// A white card with rounded corners, nine-sliced.
std::shared_ptr<engine::Sprite> Card() {
    return engine::ArtCache::Get("social/card", [] {
        engine::Canvas canvas(96, 96);
        canvas.Fill(engine::Shapes::RoundedRect({{0, 0}, {96, 96}}, 32), engine::Paint::Solid(PAPER));
        // The border of 40 is wider than the corner radius of 32, so the curves lie wholly in the
        // unstretched corners and only the 16 pixels in the middle stretch.
        return canvas.ToSprite({40, 40, 40, 40});
    });
}

}  // namespace

void LoginDialog::Present(LocalSocial& social) {
    LoginDialog* dialog = nullptr;
    GameObject& root = Build(social, dialog);
    // The lifeline expires with the network, so a dialog that outlives it finds nothing to lock
    // instead of following a dead pointer.
    dialog->_social = social.Lifeline();
    GameObject::DontDestroyOnLoad(root);
}

GameObject& LoginDialog::Build(LocalSocial& social, LoginDialog*& dialog) {
    const SocialProfile& user = social.Profile();
    GameObject& root = engine::Engine::Current().Scenes().ActiveScene().CreateObject(NAME);
    root.transform.Stretch();
    // A hit target over the whole screen: nothing behind takes a press.
    root.AddComponent<engine::Image>().color = Color::Black().WithAlpha(0.7f);
    // The component sits on the root, so destroying its Owner() in Answer takes down the shade,
    // the panel and the buttons together.
    dialog = &root.AddComponent<LoginDialog>();

    GameObject& panel = root.CreateChild("Panel");
    panel.transform.SetAnchors({0.5f, 0.5f});
    panel.transform.SetSize(PANEL_SIZE);
    Backing(panel, Card());

    // Being 24 narrower than the panel and 12 down, the band leaves an even margin of 12 at the
    // top and on both sides.
    GameObject& band = Place(panel, "Band", {PANEL_SIZE.x - 24, 150}, {0, 12});
    Backing(band, engine::ArtKit::Button(NETWORK_BLUE, 150));
    Words(band, "Title", "Log in", 64, {600, 150}, {0, 0}, Color::White(), engine::FontFace::SansBold);

    GameObject& portrait = Place(panel, "Portrait", {PORTRAIT, PORTRAIT}, {0, 210});
    Backing(portrait, SocialPortrait::Sprite(user.userId, PORTRAIT));
    Words(panel, "Name", user.firstName, 64, {800, 90}, {0, 470}, INK, engine::FontFace::SansBold);
    Words(panel, "Email", user.email.empty() ? "no e-mail shared" : user.email, 40, {800, 60}, {0, 560}, MUTED);
    const std::string app = social.AppId().empty() ? std::string("This app") : "The app " + social.AppId();
    Words(panel, "Permissions", app + " will receive your name, profile picture, friend list and e-mail address.", 40,
          {780, 200}, {0, 650}, INK);

    // `dialog` refers to a local variable of Present that is gone by the time a button is pressed,
    // so the handlers capture a copy of the pointer.
    LoginDialog* self = dialog;
    PressButton(panel, CONFIRM, "Continue as " + user.firstName, {760, 130}, {0, 880}, NETWORK_BLUE, Color::White())
        .onClick.Subscribe([self] { self->Answer(LocalSocial::LoginAnswer::Accept); });
    PressButton(panel, REFUSE, "Don't allow", {760, 110}, {0, 1030}, Color::Rgb(0xE4E6EB), INK)
        .onClick.Subscribe([self] { self->Answer(LocalSocial::LoginAnswer::Refuse); });
    // Place can only hang things from the top centre, so this holder pins the close button to the
    // top right. At 32 down and 110 tall it ends at 142, which centres it in the band that runs
    // from 12 to 162.
    GameObject& corner = panel.CreateChild("Corner");
    corner.transform.SetAnchors({1, 0});
    corner.transform.pivot = {1, 0};
    corner.transform.localPosition = {-30, 32, 0};
    corner.transform.SetSize({110, 110});
    PressButton(corner, CANCEL, "X", {110, 110}, {0, 0}, Color::Rgb(0x0B5FCC), Color::White())
        .onClick.Subscribe([self] { self->Answer(LocalSocial::LoginAnswer::Cancel); });
    return root;
}

void LoginDialog::Answer(LocalSocial::LoginAnswer answer) {
    if (_answered) return;
    // Raised before the network is told and the tree destroyed, so that a second press or the
    // OnDestroy that follows sends no second answer.
    _answered = true;
    if (const auto social = _social.lock()) (*social)->AnswerLogin(answer);
    GameObject::Destroy(Owner());
}

// The network counts a login as being asked until AnswerLogin is called, so a dialog that goes
// away unanswered has to end it here.
void LoginDialog::OnDestroy() {
    if (_answered) return;
    _answered = true;
    if (const auto social = _social.lock()) (*social)->AnswerLogin(LocalSocial::LoginAnswer::Cancel);
}

}  // namespace platform
