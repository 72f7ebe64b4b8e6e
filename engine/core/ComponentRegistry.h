#pragma once

#include <vector>

namespace engine {

class Component;

// The components that are running, in the order they started running, so the
// frame loop calls them without walking the scene graph. Removal leaves a
// hole that the next pass closes, so tearing down a whole scene stays linear.
class ComponentRegistry {
public:
    void Add(Component& component);
    void Remove(Component& component);

    void CallStart();
    void CallFixedUpdate();
    void CallUpdate();
    void CallLateUpdate();

    std::size_t RunningCount() const { return _running.size() - _holes; }

private:
    template <typename Call>
    void ForEachRunning(const char* what, Call call);
    void Compact();

    std::vector<Component*> _running;
    std::vector<Component*> _pendingStart;
    std::size_t _holes = 0;
    int _passDepth = 0;
};

}  // namespace engine
