/*
 * Supplies the template for the scene controller and its loading screen. The registered builder
 * adds the controller to the given root, lays out a hidden screen under it and wires the screen,
 * the progress fills and a picture callback into the controller. No machine picture is drawn at
 * that point: the callback builds one by index when it is called, into a layer below the caption
 * and the bar.
 */
#include "game/scenes/ServiceTemplates.h"

#include "engine/resources/Resources.h"
#include "game/art/SymbolArt.h"
#include "game/art/ThemeArt.h"
#include "game/scenes/MachineTitles.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StartArt.h"
#include "game/startup/SceneController.h"

namespace {
using engine::Color;
using engine::GameObject;

constexpr Color CREAM = Color::Rgb(0xFFF4DA);

// A machine's picture on the loading screen: its backdrop, its two
// characters and its name.
GameObject& BuildPicture(GameObject& screen, const std::string& sceneName) {
    // A name ThemeOf does not know gets the Savanna look, while the title below is still looked up
    // by the scene name itself.
    const Theme theme = StartArt::ThemeOf(sceneName);
    const engine::Palette& palette = ThemeArt::Of(theme).palette;
    GameObject& picture = SceneKit::Fill(screen, "Picture" + sceneName);
    SceneKit::Picture(picture, StartArt::ThemeBackground(theme));
    constexpr float CARD = 400;
    GameObject& left = SceneKit::Box(picture, "Character1", {{90, 560}, {CARD, CARD}});
    left.transform.localRotation = -6;
    SceneKit::Picture(left, SymbolArt::Card(theme, 1, static_cast<int>(CARD)));
    GameObject& right = SceneKit::Box(picture, "Character2", {{590, 560}, {CARD, CARD}});
    right.transform.localRotation = 6;
    SceneKit::Picture(right, SymbolArt::Card(theme, 2, static_cast<int>(CARD)));
    GameObject& title = SceneKit::Box(picture, "Title", {{0, 300}, {1080, 200}});
    engine::Text& text =
        SceneKit::Label(title, MachineTitles::Of(sceneName), 150, palette.rimLight, engine::FontFace::CondensedBold);
    text.style.outlineWidth = 7;
    text.style.outlineColor = palette.accentDark;
    text.style.shadowColor = Color{0, 0, 0, 0.5f};
    text.style.shadowOffset = {0, 10};
    // Handed over hidden, so building a picture does not by itself put it on screen.
    picture.SetActive(false);
    return picture;
}

// The bar sits 9 pixels inside the 800 x 56 track on each side: 9 + 782 + 9 = 800 and 9 + 38 + 9 =
// 56. It starts empty, and raising fillAmount uncovers it.
engine::Image& BuildFill(GameObject& track, const std::string& name, Color from, Color to) {
    GameObject& fill = SceneKit::Box(track, name, {{9, 9}, {782, 38}});
    engine::Image& bar = SceneKit::Picture(fill, StartArt::BarFill(from, to));
    bar.type = engine::Image::Type::Filled;
    bar.fillAmount = 0;
    return bar;
}

void BuildSceneController(GameObject& root) {
    root.transform.Stretch();
    auto& controller = root.AddComponent<SceneController>();
    GameObject& screen = SceneKit::Fill(root, "LoadScreen");
    // Opaque and a hit target: nothing under the loading screen takes a press.
    SceneKit::Picture(screen, nullptr, Color::Rgb(0x07021A));
    // Only the picture that shows is drawn (each costs several frames' time),
    // in a layer of its own below the caption and the bar.
    GameObject& pictures = SceneKit::Fill(screen, "Pictures");
    controller.loadingSlotImages.resize(std::size(SceneController::PICTURE_ORDER));
    // The layer is held through a Ref, so a call made after the layer is gone returns an empty Ref
    // instead of building into it. The index is not checked here and must be below the size of
    // PICTURE_ORDER.
    controller.buildPicture = [layer = engine::Ref<GameObject>(pictures)](std::size_t index) {
        return layer ? engine::Ref<GameObject>(BuildPicture(*layer, std::string(SceneController::PICTURE_ORDER[index])))
                     : engine::Ref<GameObject>();
    };
    GameObject& caption = SceneKit::Box(screen, "Caption", {{0, 1410}, {1080, 70}});
    SceneKit::LocalizedLabel(caption, "LOADING", "Loading...", 48, CREAM);
    // One track; the controller shows the fill of the machine being loaded.
    GameObject& track = SceneKit::Box(screen, "ProgressBar", {{140, 1500}, {800, 56}});
    SceneKit::Picture(track, StartArt::BarTrack());
    engine::Image& standard = BuildFill(track, "Fill", Color::Rgb(0xFFE27A), Color::Rgb(0xF08A00));
    engine::Image& heavenHell = BuildFill(track, "FillHeavenHell", Color::Rgb(0xFFF3B0), Color::Rgb(0xD6202A));
    // Both fills cover the same rect, so just one may be active at a time; the standard one starts
    // out showing.
    heavenHell.Owner().SetActive(false);
    controller.SetProgresses({standard, heavenHell});
    controller.progressImage = standard;
    controller.loadScreen = screen;
    screen.SetActive(false);
}
}  // namespace

void ServiceTemplates::Register(engine::Resources& resources) {
    resources.Register(SCENE_CONTROLLER, &BuildSceneController);
}
