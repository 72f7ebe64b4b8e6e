#pragma once

// What a machine scene tells the loading screen about its own set-up (the
// slot controller fetching its configuration and building its reels): 0 at
// the start, 1 or more when the machine is ready to play.
class IMachineSetup {
public:
    virtual ~IMachineSetup() = default;
    virtual float SetupProgress() const = 0;
};
