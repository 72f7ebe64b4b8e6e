#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/options/ViewServerSwither.h"
#include "game/ui/widgets/UIToogleButton.h"

// The options window: the music and sound switches, stored and applied at
// once, the version, the outside links, the support e-mail and, in
// development builds, the server switcher.
class OptionWindow : public BaseWindow {
public:
    static constexpr const char* SUPPORT_SUBJECT = "feedback";
    static constexpr const char* SUPPORT_BODY = "";

    // Builds the server switcher window under the given parent.
    std::function<ViewServerSwither&(engine::GameObject& parent)> _serverSwitcherWindow;
    engine::Ref<engine::GameObject> _openButtonServerSwitcherWindow;
    engine::Ref<engine::Text> _version;
    engine::Ref<UIToogleButton> _musicTogle;
    engine::Ref<UIToogleButton> _soundTogle;

    void SetOnMusic();
    void SetOffMusic();
    void SetOnSound();
    void SetOffSound();
    void RateUs();
    void CreditsButton();
    void PrivacyPolicyButton();
    void TermsOfUseButton();
    void HelpButton();
    void SendReport() {}
    void OnClickServerSwitcher();
    void Close() override;

    // Form-style URL escaping (UTF-8 bytes, space as "+", other reserved
    // bytes as %XX) with every "+" then written "%20".
    static std::string MyEscapeURL(std::string_view text);
    static std::string SupportMail(const std::string& address);

protected:
    void Awake() override;
    void Start() override;

private:
    // The switch is off while its setting changes, so setting it raises nothing.
    void Switch(engine::Ref<UIToogleButton>& toggle, void (*change)(), std::string_view event);
    // Opens the address (a missing one is logged) and reports the press.
    static void OpenLink(const std::string& url, std::string_view what, std::string_view event);

    // The switcher built at the first press; later presses open it again.
    engine::Ref<ViewServerSwither> _serverSwitcher;
};
