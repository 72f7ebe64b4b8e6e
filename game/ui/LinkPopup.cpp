/*
 * Hands a link to the system and, when that fails, builds a popup through the current scene's root
 * that shows the link's readable form.
 */
#include "game/ui/LinkPopup.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/ui/ToolBox.h"

void LinkPopup::Open(const std::string& url) {
    if (engine::Application::OpenUrl(url)) return;
    LinkPopup* popup = ToolBox::UI ? ToolBox::UI->ShowPopup<LinkPopup>() : nullptr;
    if (!popup) {
        engine::Log::Warning("The link could not be opened and there is no popup to show it: " + url);
        return;
    }
    popup->Show(url);
}

std::string LinkPopup::Readable(const std::string& url) {
    constexpr std::string_view MAIL = "mailto:";
    if (!url.starts_with(MAIL)) return url;
    const std::string address = url.substr(MAIL.size());
    // Drops a mail link's query: "mailto:NAME?subject=Hi" gives "NAME". Without a '?', find
    // returns npos and substr keeps everything.
    return address.substr(0, address.find('?'));
}

void LinkPopup::Show(const std::string& url) {
    SetDescription(Readable(url));
    Popup::Show();
}

void LinkPopup::Hide() {
    Popup::Hide();
    engine::GameObject::Destroy(Owner());
}
