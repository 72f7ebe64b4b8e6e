#pragma once

#include <functional>

// What a bonus game asks of the machine that runs it, handed to the game by
// the controller: the machine off and back on screen, and the bonus-win
// popup whose end closes the game.
class IBonusHost {
public:
    virtual ~IBonusHost() = default;

    // The reels and the machine's controls leave the screen to the game.
    virtual void HideSlots() = 0;
    virtual void OpenSlots() = 0;
    virtual void ShowBonusWinPopup(std::function<void()> onClosed) = 0;
};
