/*
 * Lays out the start scene and wires its parts to the loader that runs the start-up. Build makes
 * the localization manager first, then the screen under "InitUI", then the services, and the
 * BoxLoader last, because SetReferences needs the progress parts, the terms window and the notice
 * to exist already. When the loader raises OnInit, the handler subscribed here tells it to load
 * the next scene. The localization manager and the push starter are made only if none exists, so
 * Build can run again in the same run.
 */
#include "game/scenes/StartSceneBuilder.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/art/SymbolArt.h"
#include "game/economy/Shop.h"
#include "game/foundation/LocalizationManager.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/ServiceTemplates.h"
#include "game/scenes/StartArt.h"
#include "game/scenes/UITemplates.h"
#include "game/services/AdsManager.h"
#include "game/services/AdvertCard.h"
#include "game/services/PushStarter.h"
#include "game/startup/BoxLoader.h"
#include "game/startup/TermsWindow.h"
#include "game/ui/InitUI.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Rect;

// The same gold as the rim of StartArt::BarTrack, and a different shade from UIArt::GOLD; change
// it together with the track to keep the two matching.
constexpr Color GOLD = Color::Rgb(0xFFD36B);
constexpr Color DEEP_GOLD = Color::Rgb(0x8A4B00);
constexpr Color CREAM = Color::Rgb(0xFFF4DA);

void BuildLocalization(engine::Scene& scene, const SceneOptions& options) {
    // One manager serves the whole run; a start scene loaded again keeps it.
    if (LocalizationManager::instance) return;
    // Reached only for the first manager, so a languageId that differs on a later Build has no
    // effect here.
    GameObject& object = scene.CreateObject("LocalizationManager");
    object.AddComponent<LocalizationManager>(
        options.languageId, LocalizationManager::DocumentsIn(options.assetsDir / LocalizationManager::LANGUAGE_FOLDER));
}

void BuildLogo(GameObject& ui) {
    GameObject& title = SceneKit::Box(ui, "Logo", {{0, 330}, {1080, 260}});
    engine::Text& text = SceneKit::Label(title, "SLOTS", 230, GOLD, engine::FontFace::CondensedBold);
    text.style.outlineWidth = 8;
    text.style.outlineColor = DEEP_GOLD;
    text.style.shadowColor = Color{0, 0, 0, 0.55f};
    text.style.shadowOffset = {0, 12};
    GameObject& subtitle = SceneKit::Box(ui, "Subtitle", {{0, 600}, {1080, 80}});
    // The escaped bytes are the UTF-8 form of the middle dot.
    engine::Text& line = SceneKit::Label(subtitle, "FIVE MACHINES  \xC2\xB7  ONE JACKPOT NIGHT", 44, CREAM);
    line.style.shadowColor = Color{0, 0, 0, 0.5f};
    line.style.shadowOffset = {0, 4};

    // One character of each machine, fanned under the logo.
    GameObject& cards = SceneKit::Box(ui, "Machines", {{0, 760}, {1080, 360}});
    constexpr float CARD = 190;
    for (std::size_t i = 0; i < ALL_THEMES.size(); ++i) {
        // Steps from the middle card, which is index 2 of five; another number of themes would put
        // the fan off centre. Index 0 gives -2: x = 540 - 95 - 400 = 45, y = 60 + 60 = 120 and a
        // rotation of -12, while the middle card stays upright at (445, 60).
        const float offset = static_cast<float>(i) - 2;
        GameObject& card =
            SceneKit::Box(cards, "Card", {{540 - CARD / 2 + offset * 200, 60 + std::abs(offset) * 30}, {CARD, CARD}});
        card.transform.localRotation = offset * 6;
        SceneKit::Picture(card, SymbolArt::Card(ALL_THEMES[i], i % 2 == 0 ? 1 : 2, static_cast<int>(CARD)));
    }
}

// Pointers into the scene's objects, which own nothing; Build passes them on to the loader as
// references.
struct ProgressParts {
    GameObject* root;
    engine::Image* bar;
    engine::Text* percent;
};

ProgressParts BuildProgress(GameObject& ui) {
    GameObject& root = SceneKit::Box(ui, "Progress", {{0, 1430}, {1080, 240}});
    GameObject& caption = SceneKit::Box(root, "Caption", {{0, 0}, {1080, 70}});
    SceneKit::LocalizedLabel(caption, "LOADING", "Loading...", 48, CREAM);
    GameObject& track = SceneKit::Box(root, "ProgressBar", {{140, 90}, {800, 56}});
    SceneKit::Picture(track, StartArt::BarTrack());
    // An inset of 9 on each side of the 800 x 56 track, which leaves 782 x 38; 38 is also the
    // height BarFill is drawn at.
    GameObject& fill = SceneKit::Box(track, "Fill", {{9, 9}, {782, 38}});
    engine::Image& bar = SceneKit::Picture(fill, StartArt::BarFill(Color::Rgb(0xFFE27A), Color::Rgb(0xF08A00)));
    // A filled image shows the part of itself that fillAmount gives, so progress needs no
    // resizing. It starts at 0 to agree with the "0%" below.
    bar.type = engine::Image::Type::Filled;
    bar.fillAmount = 0;
    GameObject& percent = SceneKit::Box(root, "Percent", {{0, 160}, {1080, 64}});
    engine::Text& text = SceneKit::Label(percent, "0%", 44, GOLD);
    text.style.outlineWidth = 2;
    text.style.outlineColor = DEEP_GOLD;
    return {&root, &bar, &text};
}

GameObject& BuildUnreachableNotice(GameObject& ui) {
    GameObject& notice = SceneKit::Box(ui, "ServerUnreachable", {{90, 1690}, {900, 120}});
    engine::Text& text =
        SceneKit::LocalizedLabel(notice, BoxLoader::UNREACHABLE_KEY, BoxLoader::UNREACHABLE_TEXT, 40, CREAM);
    text.style.outlineWidth = 2;
    text.style.outlineColor = DEEP_GOLD;
    return notice;
}

TermsWindow& BuildTermsWindow(GameObject& ui) {
    GameObject& window = SceneKit::Fill(ui, "TermsWindow");
    SceneKit::Picture(window, StartArt::Dimmer());
    // Centred on 1080 x 1920: 90 is left on both sides, 470 above and below.
    GameObject& panel = SceneKit::Box(window, "Panel", {{90, 470}, {900, 980}});
    SceneKit::Picture(panel, StartArt::Panel(Color::Rgb(0x4B1D78), Color::Rgb(0x1E0838), GOLD));

    GameObject& header = SceneKit::Box(panel, "Header", {{40, 50}, {820, 100}});
    engine::Text& title = SceneKit::LocalizedLabel(header, "TERMS_HEADER", "Terms of Service", 64, GOLD);
    title.style.outlineWidth = 3;
    title.style.outlineColor = DEEP_GOLD;
    GameObject& body = SceneKit::Box(panel, "Body", {{70, 180}, {760, 260}});
    SceneKit::LocalizedLabel(body, "TERMS_BODY",
                             "Before you play, please read and accept our Terms of Service and Privacy Policy.", 40,
                             CREAM);

    auto& terms = window.AddComponent<TermsWindow>();
    terms.termsOfServiceButton =
        SceneKit::LinkButton(panel, "ToTermsOfService", {{150, 470}, {600, 70}}, "TERMS_TO_TERMS_OF_SERVICE",
                             "Terms of Service", Color::Rgb(0x8FD3FF));
    terms.privacyPolicyButton = SceneKit::LinkButton(panel, "ToPrivacyPolicy", {{150, 560}, {600, 70}},
                                                     "TERMS_TO_PRIVACY_POLICY", "Privacy Policy", Color::Rgb(0x8FD3FF));
    terms.acceptButton = SceneKit::PressButton(panel, "Accept", {{150, 690}, {600, 120}}, "TERMS_ACCEPT", "Accept",
                                               Color::Rgb(0x2FBF4A));
    terms.closeGameButton = SceneKit::PressButton(panel, "CloseGame", {{250, 840}, {400, 90}}, "TERMS_CLOSE_GAME",
                                                  "Close game", Color::Rgb(0xB8323A));
    // Hidden only after its buttons are set; the loader gets the finished window through
    // SetReferences.
    window.SetActive(false);
    return terms;
}
// The advert controller, which moves to the persistent scene when it wakes.
void BuildAdsManager(engine::Scene& scene) {
    GameObject& object = SceneKit::ScreenRoot(scene, "AdsManager");
    AdsManager& ads = object.AddComponent<AdsManager>();
    ads.loadingADSscreen = AdvertCard::BuildLoadingScreen(object);
}

// The push starter registers once a run: a start scene loaded again finds it.
void BuildPushStarter(engine::Scene& scene) {
    // This search relies on DontDestroyOnLoad below: without it the object would go with its
    // scene, and the next Build would make a second starter.
    if (engine::Engine::Current().Scenes().FindObjectOfType<PushStarter>()) return;
    GameObject& object = scene.CreateObject("PushStarter");
    object.AddComponent<PushStarter>();
    GameObject::DontDestroyOnLoad(object);
}
}  // namespace

// Before :: the compiler looks only for types and namespaces, so this finds the class
// ServiceTemplates although the method has the same name.
std::vector<std::string> StartSceneBuilder::ServiceTemplates() { return {ServiceTemplates::SCENE_CONTROLLER}; }

void StartSceneBuilder::Build(engine::Scene& scene, const SceneOptions& options) {
    BuildLocalization(scene, options);

    GameObject& ui = SceneKit::ScreenRoot(scene, "InitUI");
    SceneKit::Picture(SceneKit::Fill(ui, "Background"), StartArt::StartBackground());
    BuildLogo(ui);
    const ProgressParts progress = BuildProgress(ui);
    GameObject& unreachable = BuildUnreachableNotice(ui);
    TermsWindow& terms = BuildTermsWindow(ui);
    InitUI& root = ui.AddComponent<InitUI>();
    root.shop = UITemplates::BuildShop(ui);
    // No music in the start scene: the first scene's audio manager starts it.
    SceneKit::SceneServices(scene, false);
    BuildAdsManager(scene);
    BuildPushStarter(scene);

    GameObject& loaderObject = SceneKit::ScreenRoot(scene, "BoxLoader");
    auto& loader = loaderObject.AddComponent<BoxLoader>();
    loader.SetReferences({ServiceTemplates(), *progress.root, *progress.bar, *progress.percent, terms, unreachable});
    // The handler holds a Ref and tests it before the call, so it does nothing once the Ref is
    // empty; a captured plain reference could not be tested.
    engine::Ref<BoxLoader> self(loader);
    loader.OnInit.Subscribe([self] {
        if (self) self->LoadNextScene();
    });
}
