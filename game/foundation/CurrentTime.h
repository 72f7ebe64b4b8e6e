#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

// Shows the current UTC time, "yyyy-MM-dd HH:mm:ss", from its start and then
// every second of real time (also while the game is paused).
class CurrentTime : public engine::Component {
public:
    static constexpr double REFRESH_SECONDS = 1.0;

    // The text to fill, set where the component is placed.
    std::function<void(const std::string&)> time;

    static std::string UtcNowText();

protected:
    void Start() override;

private:
    engine::Routine Refresh();
};
