#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/slots/core/IBonusHost.h"

struct SpinResult;

// A machine's bonus game: opened after the bonus-game popup, closed when the
// machine opens; it raises OnClose when the game is over.
class BonusGame : public engine::Component {
public:
    engine::Event<> OnOpen;
    engine::Event<> OnClose;
    // Requested and not finished.
    bool IsActive = false;
    // The machine; set by the controller while it lives.
    IBonusHost* host = nullptr;

    virtual void SetupGame() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    // Nothing of the game plays by itself (waiting for a tap is at rest).
    virtual bool AtRest() const { return true; }

    // The bet the server played the game at: the result's appliedBet, the
    // shown bet when a result carries none (logged).
    static int PlayedBet(const SpinResult* result, int shownBet);

protected:
    // Ends the game the same way in every machine: its screen closes, the
    // machine opens, the bonus win shows; when that popup has gone the game
    // is no longer active, `onClosed` runs and OnClose is raised.
    void Finish(std::function<void()> onClosed = {});
};
