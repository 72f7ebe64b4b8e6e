/*
 * Answers questions about the running program and hands web and mail addresses to the desktop. One
 * function-local static holds the version, the flags, the custom opener and the child processes,
 * and the static methods read or write it. An address passes the scheme check first, then goes to
 * the custom opener if one is set, else to xdg-open. Quitting is only a flag here: it stays set
 * until it is cleared.
 */
#include "engine/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/log/Log.h"
#include "engine/text/AsciiCase.h"

extern char** environ;

namespace engine {

namespace {

struct ApplicationState {
    std::string version = "0.0.0";
#ifdef NDEBUG
    bool debugBuild = false;
#else
    bool debugBuild = true;
#endif
    bool headless = false;
    bool quitRequested = false;
    Application::UrlOpener opener;
    std::vector<pid_t> openers;  // started xdg-open processes not yet reaped
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

bool HasOpenableScheme(std::string_view url) {
    constexpr std::array<std::string_view, 3> SCHEMES = {"http://", "https://", "mailto:"};
    return std::ranges::any_of(SCHEMES, [url](std::string_view scheme) {
        return url.size() > scheme.size() && EqualsIgnoringCase(url.substr(0, scheme.size()), scheme);
    });
}

// xdg-open may stay until the browser closes, so it is never waited for;
// finished ones are collected whenever another is started.
void ReapFinishedOpeners() {
    // With WNOHANG, waitpid gives 0 while the child still runs, which keeps it listed. The pid
    // (now reaped) or -1 (nothing to wait for) drops it.
    std::erase_if(State().openers, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool OpenWithDesktop(const std::string& url) {
    if (State().headless || !Application::HasDisplay()) {
        Log::Info("open URL (no desktop): " + url);
        return true;
    }
    ReapFinishedOpeners();
    std::string program = "xdg-open";
    std::string argument = url;
    // argv wants writable char pointers, hence the local string copies.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno, so the result goes
    // straight to strerror.
    const int result = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (result != 0) {
        Log::Error("cannot start xdg-open for " + url + ": " + std::strerror(result));
        return false;
    }
    State().openers.push_back(pid);
    return true;
}

}  // namespace

const std::string& Application::Version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }

std::string_view Application::Platform() { return "Linux"; }

bool Application::IsDebugBuild() { return State().debugBuild; }
void Application::SetDebugBuild(bool debug) { State().debugBuild = debug; }

bool Application::HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

bool Application::IsHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }

void Application::Quit() { State().quitRequested = true; }
bool Application::IsQuitRequested() { return State().quitRequested; }
void Application::ClearQuitRequest() { State().quitRequested = false; }

bool Application::OpenUrl(const std::string& url) {
    // A leading "-" would read as an option, other schemes as local programs.
    if (!HasOpenableScheme(url)) {
        Log::Error("refused to open \"" + url + "\": only http, https and mailto addresses are opened");
        return false;
    }
    // A custom opener is used even when headless, since only OpenWithDesktop looks at that flag.
    return State().opener ? State().opener(url) : OpenWithDesktop(url);
}

void Application::SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }

}  // namespace engine
