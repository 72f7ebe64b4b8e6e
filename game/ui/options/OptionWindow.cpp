/*
 * Shows the version and the stored switch states, applies music and sound changes, and opens the
 * outside links. The four switch handlers pass through Switch, which runs a small function that
 * writes to AudioManager; the link buttons pass through OpenLink with an address from OptionLinks.
 * The support address first becomes a mailto link in SupportMail, whose subject and body
 * MyEscapeURL encodes. Controls and the audio manager may be absent, and the step that needs them
 * is then skipped.
 */
#include "game/ui/options/OptionWindow.h"

#include <array>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "game/foundation/AudioManager.h"
#include "game/services/GARequests.h"
#include "game/ui/LinkPopup.h"
#include "game/ui/options/OptionLinks.h"

void OptionWindow::Awake() {
    BaseWindow::Awake();
    if (_version) _version->text = "v. " + engine::Application::Version();
    // A debug build leaves the button as the layout set it; other builds hide it.
    if (_openButtonServerSwitcherWindow && !engine::Application::IsDebugBuild()) {
        _openButtonServerSwitcherWindow->SetActive(false);
    }
}

void OptionWindow::Start() {
    const AudioManager* audio = AudioManager::Instance();
    // With no audio manager the switches keep their layout state.
    if (!audio) return;
    if (_soundTogle) _soundTogle->SetActive(audio->IsSoundEnable());
    if (_musicTogle) _musicTogle->SetActive(audio->IsMusicEnable());
}

// A plain function pointer takes no captures, so each lambda passed in carries its own on or off
// value. The event is reported even when the toggle or the audio manager is missing.
void OptionWindow::Switch(engine::Ref<UIToogleButton>& toggle, void (*change)(), std::string_view event) {
    if (toggle) toggle->SetEnabled(false);
    change();
    if (toggle) toggle->SetEnabled(true);
    GARequests::SettingsPress(event);
}

namespace {
AudioManager* Audio() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) engine::Log::Warning("OptionWindow: no audio manager in this scene");
    return audio;
}

void ApplyMusic(bool on) {
    AudioManager* audio = Audio();
    if (!audio) return;
    audio->SetMusicEnabling(on);
    on ? audio->SetMusicOn() : audio->SetMusicOff();
}

void ApplySound(bool on) {
    AudioManager* audio = Audio();
    if (!audio) return;
    audio->SetSoundEnabling(on);
    on ? audio->SetSoundOn() : audio->SetSoundOff();
}
}  // namespace

void OptionWindow::SetOnMusic() {
    Switch(
        _musicTogle, [] { ApplyMusic(true); }, "SetOnMusic");
}

void OptionWindow::SetOffMusic() {
    Switch(
        _musicTogle, [] { ApplyMusic(false); }, "SetOffMusic");
}

void OptionWindow::SetOnSound() {
    Switch(
        _soundTogle, [] { ApplySound(true); }, "SetOnSound");
}

void OptionWindow::SetOffSound() {
    Switch(
        _soundTogle, [] { ApplySound(false); }, "SetOffSound");
}

// An empty address opens nothing, but the press is still reported; `what` serves only the log
// line.
void OptionWindow::OpenLink(const std::string& url, std::string_view what, std::string_view event) {
    if (url.empty()) {
        engine::Log::Warning("OptionWindow: no " + std::string(what) + " address in the settings");
    } else {
        LinkPopup::Open(url);
    }
    GARequests::SettingsPress(event);
}

void OptionWindow::RateUs() { OpenLink(OptionLinks::Current().storePage, "store page", "RateUs"); }

void OptionWindow::CreditsButton() { OpenLink(OptionLinks::Current().credits, "credits", "Credits"); }

void OptionWindow::PrivacyPolicyButton() {
    OpenLink(OptionLinks::Current().privacyPolicy, "privacy policy", "PrivacyPolicy");
}

void OptionWindow::TermsOfUseButton() {
    OpenLink(OptionLinks::Current().termsOfService, "terms of service", "TermsOfUse");
}

void OptionWindow::HelpButton() {
    const std::string& address = OptionLinks::Current().supportEmail;
    // An empty address must stay empty: with "mailto:" put before it, OpenLink's check would no
    // longer catch it.
    OpenLink(address.empty() ? std::string() : SupportMail(address), "support e-mail", "Help");
}

void OptionWindow::OnClickServerSwitcher() {
    if (!_serverSwitcher) {
        engine::GameObject* parent = Owner().Parent();
        // The switcher is built beside this window, under the same parent; without a builder or a
        // parent the press does nothing.
        if (!_serverSwitcherWindow || !parent) return;
        _serverSwitcher = engine::Ref<ViewServerSwither>(_serverSwitcherWindow(*parent));
    }
    _serverSwitcher->Open();
}

void OptionWindow::Close() {
    BaseWindow::Close();
    GARequests::SettingsPress("SettingsClose");
}

// Only the subject and body are escaped, so an "&" inside them cannot start another field; the
// address goes in as given.
std::string OptionWindow::SupportMail(const std::string& address) {
    return "mailto:" + address + "?subject=" + MyEscapeURL(SUPPORT_SUBJECT) + "&body=" + MyEscapeURL(SUPPORT_BODY);
}

std::string OptionWindow::MyEscapeURL(std::string_view text) {
    static constexpr std::array<char, 16> HEX{'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string escaped;
    for (const char c : text) {
        // A plain char may be negative, and the shift below would then index before HEX. As
        // unsigned, byte 0xC3 splits into 12 and 3 and gives "%C3".
        const auto byte = static_cast<unsigned char>(c);
        // "+" is not in this set, so a literal plus becomes "%2B".
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' || c == '*';
        if (plain) {
            escaped += c;
        } else if (c == ' ') {
            escaped += "%20";
        } else {
            escaped += '%';
            escaped += HEX[byte >> 4];
            escaped += HEX[byte & 0xF];
        }
    }
    return escaped;
}
