/*
 * Builds the options window with its switches and links, and the rate-us popup that lies over it.
 * The controls hold no logic: each press or toggle is forwarded to an operation of OptionWindow or
 * RateUsPopup through a Ref that is tested first. The window is created active, wired, and hidden
 * as the last step. The server switcher is not built along with it; OptionWindow only receives the
 * function that builds it.
 */
#include "game/scenes/OptionsTemplates.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/net/ServerInfo.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StartArt.h"
#include "game/scenes/UIArt.h"
#include "game/ui/options/OptionLinks.h"
#include "game/ui/options/OptionWindow.h"
#include "game/ui/options/RateUsPopup.h"
#include "game/ui/options/ServerChoices.h"
#include "game/ui/options/ViewServerSwither.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color TRACK = Color::Rgb(0x2A0F45);
constexpr Color KNOB_ON = Color::Rgb(0x5EE05A);
constexpr Color KNOB_OFF = Color::Rgb(0x9E9E9E);
constexpr Vec2 LINK_SIZE{700, 104};

// A labelled switch that a bot presses by its name; its button flips it.
UIToogleButton& Switch(GameObject& panel, const std::string& name, const std::string& caption, float y) {
    // The row takes the suffix so that the plain name belongs to the track, the object that
    // carries the button.
    GameObject& row = UIArt::Place(panel, name + "Row", {0.5f, 0}, {700, 110}, {0, y});
    GameObject& label = UIArt::Place(row, "Caption", {0, 0.5f}, {400, 110}, {200, 0});
    UIArt::Label(label, "Text", caption, 64, Color::White());
    GameObject& track = UIArt::Place(row, name, {1, 0.5f}, {200, 52}, {-120, 0});
    UIArt::PanelImage(track, TRACK, TRACK, true);
    engine::Button& press = track.AddComponent<engine::Button>();
    GameObject& knob = UIArt::Place(track, "Knob", {0, 0.5f}, {44, 44});
    knob.AddComponent<engine::Image>().raycastTarget = false;
    // Both knob pictures are drawn at 44, the knob's own size.
    auto& toggle = track.AddComponent<UIToogleButton>(true, engine::Ref<GameObject>(knob),
                                                      engine::ArtKit::RoundButton(KNOB_ON, 44),
                                                      engine::ArtKit::RoundButton(KNOB_OFF, 44));
    engine::Ref<UIToogleButton> flip(toggle);
    // The press only asks for the opposite state; what follows from it hangs on the toggle's on
    // and off events, which the caller subscribes to.
    press.onClick.Subscribe([flip] {
        if (flip) flip->SetActive(!flip->Active());
    });
    return toggle;
}

engine::Button& Link(GameObject& panel, const std::string& name, const std::string& caption, float y,
                     Color top = UIArt::BERRY_TOP, Color bottom = UIArt::BERRY_BOTTOM) {
    return UIArt::CandyButton(panel, name, caption, {0.5f, 0}, LINK_SIZE, top, bottom, {0, y});
}

void Bind(engine::Button& button, OptionWindow& window, void (OptionWindow::*operation)()) {
    // Captures a Ref and a member pointer, so one helper serves every OptionWindow operation
    // without arguments, and an empty Ref turns the press into nothing.
    engine::Ref<OptionWindow> target(window);
    button.onClick.Subscribe([target, operation] {
        if (target) (target.Get()->*operation)();
    });
}

RateUsPopup& BuildRateUs(GameObject& window) {
    // The dimmer and the panel are siblings, so neither hides the other; the popup is given both
    // and both are hidden at the end.
    GameObject& background = UIArt::Fill(window, "RateUsDimmer");
    SceneKit::Picture(background, StartArt::Dimmer());
    GameObject& panel = UIArt::Place(window, "RateUsPanel", {0.5f, 0.5f}, {800, 640});
    UIArt::PanelImage(panel, UIArt::NIGHT_TOP, UIArt::NIGHT_BOTTOM);
    UIArt::Label(UIArt::Place(panel, "Title", {0.5f, 0}, {740, 120}, {0, 110}), "Text", "Enjoying the game?", 60,
                 UIArt::GOLD);
    UIArt::Label(UIArt::Place(panel, "Body", {0.5f, 0}, {700, 160}, {0, 270}), "Text",
                 "Tell other players: rate us on the store!", 46, Color::White());
    // On the panel, it starts (and reports the prompt) when first shown.
    RateUsPopup& popup = panel.AddComponent<RateUsPopup>();
    popup._playStoreLink = OptionLinks::Current().storePage;
    popup._background = background;
    popup._popupPanel = panel;
    // Only "Later" gets a handler here; the "Rate" button is just handed to the component.
    popup._rateBtn = UIArt::CandyButton(panel, "RateNow", "Rate", {0.5f, 1}, {320, 120}, UIArt::GREEN_TOP,
                                        UIArt::GREEN_BOTTOM, {-180, -110});
    popup._laterBtn = UIArt::CandyButton(panel, "RateLater", "Later", {0.5f, 1}, {320, 120}, UIArt::RED_TOP,
                                         UIArt::RED_BOTTOM, {180, -110});
    engine::Ref<RateUsPopup> self(popup);
    popup._laterBtn->onClick.Subscribe([self] {
        if (self) self->Close();
    });
    background.SetActive(false);
    panel.SetActive(false);
    return popup;
}

// The switcher's message, over a dimmer that keeps the list behind from being pressed.
void BuildServerMessage(GameObject& window, ViewServerSwither& switcher) {
    GameObject& dimmer = UIArt::Fill(window, "ServerMessageDimmer");
    SceneKit::Picture(dimmer, StartArt::Dimmer());
    // The box is a child of the dimmer, so the single object stored in _messagePanel shows or
    // hides the whole message.
    GameObject& box = UIArt::Place(dimmer, "ServerMessagePanel", {0.5f, 0.5f}, {900, 460});
    UIArt::PanelImage(box, UIArt::BERRY_TOP, UIArt::NIGHT_BOTTOM);
    // Wide enough for an address of a full IPv4 host, port and API path on one line.
    switcher._messageText =
        UIArt::Label(UIArt::Place(box, "ServerMessage", {0.5f, 0}, {840, 220}, {0, 160}), "Text", "", 38);
    switcher._messageOk = UIArt::CandyButton(box, "ServerMessageOk", "OK", {0.5f, 1}, {300, 110}, UIArt::GREEN_TOP,
                                             UIArt::GREEN_BOTTOM, {0, -90});
    switcher._messagePanel = dimmer;
    dimmer.SetActive(false);
}

// One button a server, the one in use green; the panel grows with the list.
ViewServerSwither& BuildServerSwitcher(GameObject& parent) {
    // FIRST_ROW is the centre of the first button from the panel's top, ROW the step between
    // centres. Buttons are 110 high, which leaves 20 between them.
    constexpr float FIRST_ROW = 380;
    constexpr float ROW = 130;
    constexpr float BELOW_ROWS = 200;
    const std::vector<std::string>& addresses = ServerChoices::All();
    const std::string& inUse = ServerInfo::Instance()->ServerUrl();

    GameObject& root = UIArt::Fill(parent, "ServerSwitcherWindow");
    SceneKit::Picture(root, StartArt::Dimmer());
    // Three addresses give 380 + 390 + 200 = 970, with rows at 380, 510 and 640 and the close
    // button centred at 870. An empty list gives 580, which still fits title, hint and close
    // button.
    const float height = FIRST_ROW + ROW * static_cast<float>(addresses.size()) + BELOW_ROWS;
    GameObject& panel = UIArt::Place(root, "Panel", {0.5f, 0.5f}, {960, height});
    UIArt::PanelImage(panel, UIArt::NIGHT_TOP, UIArt::NIGHT_BOTTOM);
    UIArt::Label(UIArt::Place(panel, "Title", {0.5f, 0}, {860, 130}, {0, 100}), "Text", "Servers", 90, UIArt::GOLD);
    UIArt::Label(UIArt::Place(panel, "Hint", {0.5f, 0}, {860, 110}, {0, 240}), "Text",
                 "The green one is in use. Another starts the game again against it.", 38, UIArt::LILAC);
    // Hidden before the component is added, so the switcher begins on an inactive object and stays
    // out of sight until something shows it.
    root.SetActive(false);
    ViewServerSwither& switcher = root.AddComponent<ViewServerSwither>();
    float y = FIRST_ROW;
    for (std::size_t index = 0; index < addresses.size(); ++index, y += ROW) {
        // An exact text comparison: an address that differs only by a closing slash is not marked
        // as in use.
        const bool used = addresses[index] == inUse;
        engine::Button& button = UIArt::CandyButton(panel, "ChooseServer" + std::to_string(index), "", {0.5f, 0},
                                                    {860, 110}, used ? UIArt::GREEN_TOP : UIArt::BERRY_TOP,
                                                    used ? UIArt::GREEN_BOTTOM : UIArt::BERRY_BOTTOM, {0, y});
        // The button's own caption is left empty because an address needs a smaller font than the
        // caption has.
        UIArt::Label(button.Owner(), "Address", addresses[index], 34, Color::White());
        // Kept in the order of ServerChoices::All(), so button 2 stands for address 2; skipping or
        // sorting rows would break that match.
        switcher._buttons.emplace_back(button);
    }
    switcher.closeButton = UIArt::CandyButton(panel, "CloseServerSwitcher", "Close", {0.5f, 1}, {360, 120},
                                              UIArt::RED_TOP, UIArt::RED_BOTTOM, {0, -100});
    // Built last, so that it covers the panel and its list.
    BuildServerMessage(root, switcher);
    return switcher;
}
}  // namespace

BaseWindow& OptionsTemplates::BuildOptionsWindow(GameObject& parent) {
    GameObject& root = UIArt::Fill(parent, "OptionsWindow");
    SceneKit::Picture(root, StartArt::Dimmer());
    GameObject& panel = UIArt::Place(root, "Panel", {0.5f, 0.5f}, {880, 1640});
    UIArt::PanelImage(panel, UIArt::BERRY_TOP, UIArt::NIGHT_BOTTOM);
    UIArt::Label(UIArt::Place(panel, "Title", {0.5f, 0}, {760, 130}, {0, 100}), "Text", "Options", 96, UIArt::GOLD);

    OptionWindow& window = root.AddComponent<OptionWindow>();
    window._musicTogle = Switch(panel, "ToggleMusic", "Music", 250);
    window._soundTogle = Switch(panel, "ToggleSound", "Sound", 370);
    engine::Ref<OptionWindow> target(window);
    // The toggle reports on and off as separate events, so each maps to its own OptionWindow
    // operation.
    window._musicTogle->onEvent.Subscribe([target] {
        if (target) target->SetOnMusic();
    });
    window._musicTogle->offEvent.Subscribe([target] {
        if (target) target->SetOffMusic();
    });
    window._soundTogle->onEvent.Subscribe([target] {
        if (target) target->SetOnSound();
    });
    window._soundTogle->offEvent.Subscribe([target] {
        if (target) target->SetOffSound();
    });

    // Created after the panel and under the same root, so the popup and its dimmer cover the
    // options.
    RateUsPopup& rateUs = BuildRateUs(root);
    float y = 510;
    // Returns the current y and moves it on by 124, which leaves 20 between links of 104. The
    // seven links land at 510, 634, 758, 882, 1006, 1130 and 1254, in the order of the statements.
    // An eighth would stand at 1378 and run into the version line, which starts at 1380.
    const auto next = [&y] { return std::exchange(y, y + 124); };
    Bind(Link(panel, "RateUs", "Rate us", next(), UIArt::GREEN_TOP, UIArt::GREEN_BOTTOM), window,
         &OptionWindow::RateUs);
    Bind(Link(panel, "Credits", "Credits", next()), window, &OptionWindow::CreditsButton);
    Bind(Link(panel, "PrivacyPolicy", "Privacy Policy", next()), window, &OptionWindow::PrivacyPolicyButton);
    Bind(Link(panel, "TermsOfUse", "Terms of Use", next()), window, &OptionWindow::TermsOfUseButton);
    Bind(Link(panel, "Help", "Support e-mail", next()), window, &OptionWindow::HelpButton);
    engine::Ref<RateUsPopup> popup(rateUs);
    // Unlike the "Rate us" link, which goes through OptionWindow, this one opens the popup
    // directly.
    Link(panel, "ShowRateUs", "Enjoying the game?", next(), UIArt::GOLD, UIArt::GOLD_DARK).onClick.Subscribe([popup] {
        if (popup) popup->Show();
    });
    engine::Button& switcher =
        Link(panel, "OpenServerSwitcher", "Servers", next(), Color::Rgb(0x4FC3F7), Color::Rgb(0x0277BD));
    Bind(switcher, window, &OptionWindow::OnClickServerSwitcher);
    window._openButtonServerSwitcherWindow = switcher.Owner();
    // Stores the function without calling it, so the server list and the address in use are read
    // when the switcher is built, not when the options are.
    window._serverSwitcherWindow = &BuildServerSwitcher;

    window._version =
        UIArt::Label(UIArt::Place(panel, "Version", {0.5f, 1}, {760, 60}, {0, -230}), "Text", "", 40, UIArt::LILAC);
    window.closeButton = UIArt::CandyButton(panel, "CloseOptions", "Close", {0.5f, 1}, {360, 120}, UIArt::RED_TOP,
                                            UIArt::RED_BOTTOM, {0, -110});
    // Hidden only once everything is wired; the caller gets a finished but closed window.
    root.SetActive(false);
    return window;
}
