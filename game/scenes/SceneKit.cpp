/*
 * Supplies the building blocks that scenes are put together from: roots, boxes, pictures, labels
 * and buttons. Each helper creates a child or adds a component and returns a reference to it, so
 * callers can adjust the result further. The buttons are composed from the simpler helpers, with
 * the hit area and face on the object itself and the caption on a child.
 */
#include "game/scenes/SceneKit.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/economy/Purchasing.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/LocalizationUIText.h"
#include "game/scenes/StartArt.h"
#include "game/services/social/FacebookManager.h"
#include "game/ui/widgets/ScreenShape.h"

namespace {
// Anchor and pivot both go to the parent's top left corner, so a rect can be read as plain
// coordinates: {{40, 60}, {600, 90}} starts 40 from the left and 60 from the top.
void PlaceTopLeft(engine::GameObject& object, engine::Rect rect) {
    object.transform.SetAnchors({0, 0});
    object.transform.pivot = {0, 0};
    object.transform.localPosition = {rect.min.x, rect.min.y, 0};
    object.transform.SetSize(rect.size);
}

// Scales the channels and leaves alpha as it is. With by at 0.25 a channel of 0.8 becomes 0.6; by
// should stay between 0 and 1.
engine::Color Darker(engine::Color color, float by) {
    return {color.r * (1 - by), color.g * (1 - by), color.b * (1 - by), color.a};
}
engine::Color Lighter(engine::Color color, float by) { return engine::Color::Lerp(color, engine::Color::White(), by); }
}  // namespace

// Each call creates new service objects in the given scene, so it belongs once in a scene's
// construction.
void SceneKit::SceneServices(engine::Scene& scene, bool withAudio) {
    scene.CreateObject("Purchasing").AddComponent<Purchasing>();
    scene.CreateObject("FacebookManager").AddComponent<FacebookManager>();
    if (withAudio) scene.CreateObject("AudioManager").AddComponent<AudioManager>();
}

engine::GameObject& SceneKit::ScreenRoot(engine::Scene& scene, const std::string& name) {
    engine::GameObject& root = scene.CreateObject(name);
    root.transform.Stretch();
    return root;
}

// A centred area of fixed size for layouts in design coordinates. Every call adds another child of
// the same name, so call it once per root and use FindChild afterwards.
engine::GameObject& SceneKit::DesignArea(engine::GameObject& root) {
    engine::GameObject& area = root.CreateChild(DESIGN_AREA);
    area.transform.SetAnchors({0.5f, 0.5f});
    area.transform.SetSize(ScreenShape::DESIGN);
    return area;
}

engine::GameObject& SceneKit::Box(engine::GameObject& parent, const std::string& name, engine::Rect rect) {
    engine::GameObject& object = parent.CreateChild(name);
    PlaceTopLeft(object, rect);
    return object;
}

engine::GameObject& SceneKit::Fill(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.CreateChild(name);
    object.transform.Stretch();
    return object;
}

engine::Image& SceneKit::Picture(engine::GameObject& object, std::shared_ptr<const engine::Sprite> sprite,
                                 engine::Color color) {
    engine::Image& image = object.AddComponent<engine::Image>(std::move(sprite));
    image.color = color;
    // A sprite with a border is drawn sliced, which keeps its corners undistorted at any size.
    // Without a sprite the image is a plain area of the colour.
    if (image.sprite && !image.sprite->Border().IsEmpty()) image.type = engine::Image::Type::Sliced;
    return image;
}

engine::Text& SceneKit::Label(engine::GameObject& object, const std::string& text, int fontSize, engine::Color color,
                              engine::FontFace face) {
    engine::Text& label = object.AddComponent<engine::Text>(text, fontSize);
    label.color = color;
    label.style.face = face;
    // Text lets presses through to the button it lies on.
    label.raycastTarget = false;
    return label;
}

engine::Text& SceneKit::LocalizedLabel(engine::GameObject& parent, const std::string& key, const std::string& fallback,
                                       int fontSize, engine::Color color) {
    engine::GameObject& object = Fill(parent, "Text");
    engine::Text& label = Label(object, fallback, fontSize, color);
    // Without a key the fallback is the final text and no localization component is added.
    if (key.empty()) return label;
    auto& localized = object.AddComponent<LocalizationUIText>();
    localized.key = key;
    engine::Ref<engine::Text> target(label);
    // Replaces the fallback when a translation is delivered; the Ref covers a label that has been
    // destroyed by then.
    localized.target = [target](const std::string& text) {
        if (target) target->text = text;
    };
    return label;
}

engine::Button& SceneKit::PressButton(engine::GameObject& parent, const std::string& name, engine::Rect rect,
                                      const std::string& captionKey, const std::string& caption, engine::Color face) {
    engine::GameObject& object = Box(parent, name, rect);
    // One face colour yields all three shades of the panel, so callers choose a single colour.
    Picture(object, StartArt::Panel(Lighter(face, 0.25f), Darker(face, 0.25f), Darker(face, 0.55f)));
    engine::Button& button = object.AddComponent<engine::Button>();
    button.pressedScale = 0.95f;
    // The caption's size follows the height: 110 gives 46.2, cut to 46.
    engine::Text& label = LocalizedLabel(object, captionKey, caption, static_cast<int>(rect.size.y * 0.42f));
    label.style.outlineWidth = 2;
    label.style.outlineColor = Darker(face, 0.6f);
    return button;
}

engine::Button& SceneKit::LinkButton(engine::GameObject& parent, const std::string& name, engine::Rect rect,
                                     const std::string& captionKey, const std::string& caption, engine::Color color) {
    engine::GameObject& object = Box(parent, name, rect);
    // An invisible hit area the size of the link, so the whole line takes the press.
    engine::Image& area = object.AddComponent<engine::Image>();
    area.color = engine::Color::Clear();
    engine::Button& button = object.AddComponent<engine::Button>();
    LocalizedLabel(object, captionKey, caption, static_cast<int>(rect.size.y * 0.5f), color);
    // Coordinates are relative to the link. At a width of 300 the line starts at 60 and is 180
    // long, leaving 60 free on the right.
    engine::GameObject& underline =
        Box(object, "Underline", {{rect.size.x * 0.2f, rect.size.y - 6}, {rect.size.x * 0.6f, 3}});
    Picture(underline, nullptr, color);
    return button;
}
