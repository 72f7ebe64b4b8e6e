#pragma once

#include <memory>
#include <string>

// An Xvfb server for window tests: started on a display number it picks
// itself (-displayfd), stopped by its process id. Start() gives nullptr when
// Xvfb is not installed or does not come up.
class VirtualDisplay {
public:
    static std::unique_ptr<VirtualDisplay> Start(const std::string& screen = "1280x2048x24");
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return _name; }

private:
    VirtualDisplay(int pid, std::string name) : _pid(pid), _name(std::move(name)) {}

    int _pid;
    std::string _name;
    std::string _previous;
    bool _hadPrevious = false;
};
