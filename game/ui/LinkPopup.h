#pragma once

#include <string>

#include "game/ui/Popup.h"

// The address of a link the system could not open (no xdg-open, no desktop
// handler), shown for the player to read and open elsewhere; OK closes it.
class LinkPopup : public Popup {
public:
    static constexpr const char* HEADER = "OPEN THIS LINK";

    // Opens `url` with the system; when it cannot, shows its address in a
    // popup on the current scene's UI.
    static void Open(const std::string& url);
    // What the player reads of `url`: a mail link's address, any other link whole.
    static std::string Readable(const std::string& url);

    void Show(const std::string& url);
    // Hides the popup and removes it, so that the next link gets a popup of its own.
    void Hide() override;
};
