#include "tests/support/VirtualDisplay.h"

#include <dlfcn.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    std::error_code error;
    while (std::getline(folders, folder, ':')) {
        const auto candidate = std::filesystem::path(folder) / program;
        if (std::filesystem::exists(candidate, error)) return candidate.string();
    }
    return {};
}

// SDL loads the X11 libraries at run time and unloads them when video stops;
// what they leak at exit could then not be named. Held loaded, their leaks
// carry their names and the suppressions below can match them.
void KeepX11LibrariesLoaded() {
    for (const char* library : {"libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXi.so.6", "libXrandr.so.2",
                                "libXfixes.so.3", "libXss.so.1", "libxkbcommon.so.0"}) {
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
    }
}

}  // namespace

// Leak-checker suppressions for the system libraries a window pulls in
// (X11 and D-Bus keep process-wide caches they never free).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11.so\n"
           "leak:libdbus-1.so\n"
           "leak:libxkbcommon.so\n";
}

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(const std::string& screen) {
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) return nullptr;
    KeepX11LibrariesLoaded();
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return nullptr;
    const pid_t pid = fork();
    if (pid < 0) return nullptr;
    if (pid == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    // Xvfb writes the display number once it accepts connections; EOF means it died.
    std::string number;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    if (number.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return nullptr;
    }
    std::unique_ptr<VirtualDisplay> display(new VirtualDisplay(pid, ":" + number));
    if (const char* previous = std::getenv("DISPLAY")) {
        display->_previous = previous;
        display->_hadPrevious = true;
    }
    setenv("DISPLAY", display->_name.c_str(), 1);
    return display;
}

VirtualDisplay::~VirtualDisplay() {
    if (_hadPrevious)
        setenv("DISPLAY", _previous.c_str(), 1);
    else
        unsetenv("DISPLAY");
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
}
