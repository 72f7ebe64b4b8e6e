/*
 * Shows and hides a window through its object's active state and keeps one program-wide count of
 * openings, which sets the time scale. The _counted flag pairs each increment with a single
 * decrement, made by Close or OnDestroy.
 */
#include "game/ui/BaseWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/ui/ScenePress.h"

void BaseWindow::SetOpenCurrently(int value) {
    _openCurrently = std::max(0, value);
    engine::Time::SetTimeScale(_openCurrently != 0 ? 0.0f : 1.0f);
}

bool BaseWindow::IsShow() const { return Owner().ActiveSelf(); }

void BaseWindow::Awake() {
    if (closeButton) _closeSubscription = closeButton->onClick.Subscribe([this] { Close(); });
}

void BaseWindow::Open() {
    // Reopening takes the count from 1 to 0 and back to 1, not to 2.
    if (IsShow()) Close();
    SetOpenCurrently(OpenCurrently() + 1);
    _counted = true;
    Owner().SetActive(true);
    ReportScenePress("Options");
}

void BaseWindow::Close() {
    Owner().SetActive(false);
    if (!_counted) return;
    _counted = false;
    SetOpenCurrently(OpenCurrently() - 1);
}

void BaseWindow::OnDestroy() {
    if (closeButton) closeButton->onClick.Unsubscribe(_closeSubscription);
    // A window destroyed while open must return its opening, or the game would stay paused.
    if (_counted) SetOpenCurrently(OpenCurrently() - 1);
}
