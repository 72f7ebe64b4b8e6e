#include "game/ui/ValidationPopup.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"

void ValidationPopup::Show() {
    SetDescription(TEXT);
    OnClickOk = [this] {
        if (storePageUrl.empty() || !engine::Application::OpenUrl(storePageUrl)) {
            engine::Log::Warning("The store page could not be opened: '" + storePageUrl + "'");
        }
    };
    Popup::Show();
}
