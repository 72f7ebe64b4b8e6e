#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What the running program knows about itself, and the few requests it can
// make of the system: quit, and open an address in the user's handler.
class Application {
public:
    // Opens `url` somewhere; true when handed over. Replaceable for tests.
    using UrlOpener = std::function<bool(const std::string& url)>;

    // The build's version; the game sets it at start-up.
    static const std::string& Version();
    static void SetVersion(std::string version);

    static std::string_view Platform();

    // A development build (extra tools and logs); by default a build
    // without NDEBUG.
    static bool IsDebugBuild();
    static void SetDebugBuild(bool debug);

    // Headless runs never start programs on the desktop.
    static bool IsHeadless();
    // Whether a desktop session names a display (DISPLAY or WAYLAND_DISPLAY).
    static bool HasDisplay();
    static void SetHeadless(bool headless);

    // Asks the main loop to end after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    static void ClearQuitRequest();

    // Only http, https and mailto addresses are opened. Without a desktop
    // (headless, or no display) the address is only logged. Otherwise
    // xdg-open gets the address as its one argument; no shell is involved.
    static bool OpenUrl(const std::string& url);
    // An empty opener puts the system's one back.
    static void SetUrlOpener(UrlOpener opener);
};

}  // namespace engine
