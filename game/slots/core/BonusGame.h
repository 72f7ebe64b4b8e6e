#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

// A machine's bonus game: opened after the bonus-game popup, closed when the
// machine opens; it raises OnClose when the game is over.
class BonusGame : public engine::Component {
public:
    engine::Event<> OnOpen;
    engine::Event<> OnClose;
    // Requested and not finished.
    bool IsActive = false;

    virtual void SetupGame() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};
