#pragma once

#include <functional>
#include <vector>

namespace engine {

// The progress of a scene load. Progress runs from 0 to 0.9 while the scene
// is built and stops there until activation is allowed; it reaches 1 when the
// scene is active.
class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    // True when the load could not happen (no scene of that name).
    bool Failed() const { return _failed; }

    bool allowSceneActivation = true;

    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void SetProgress(float progress) { _progress = progress; }
    void Complete(bool failed);

    float _progress = 0;
    bool _done = false;
    bool _failed = false;
    std::vector<std::function<void()>> _completed;
};

}  // namespace engine
