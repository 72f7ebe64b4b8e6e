#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputDoor.h"
#include "engine/time/Clock.h"
#include "game/app/replay/PlatformTap.h"
#include "game/app/replay/RecordedSession.h"
#include "game/app/replay/StateHash.h"

class IHttpTransport;
class ReplayTransport;

// Plays a recorded session back through the game's doors: the recorded
// frames as the clock, the recorded input in place of the window's, the
// recorded answers in place of the network and the recorded wall clock; the
// platform stand-ins must answer as they did. It
// compares the state hash wherever the run wrote one and keeps the first
// difference, as one line: the frame and what differs.
//
// It must outlive the engine, as the recorder does.
class SessionReplayer final : public engine::InputDoor, public PlatformTap {
public:
    explicit SessionReplayer(RecordedSession session);
    ~SessionReplayer() override;

    const RecordedSession& Session() const { return _session; }
    std::unique_ptr<engine::Clock> MakeClock() const;
    // The session's transport; its answers come with Deliver.
    std::unique_ptr<IHttpTransport> MakeTransport();
    void Deliver(std::uint64_t frame);
    void ReplayWallClock();
    void Pass(std::vector<engine::InputEvent>& events) override;
    // The stand-ins run again on the recorded input: each answer must be the recorded one.
    void Answered(std::string_view door, const std::string& answer) override;

    // The server addresses the run took up before the frame after `frame`.
    std::vector<RecordedSession::Address> AddressesAfter(std::uint64_t frame);
    // The bot's direct actions done after `frame`.
    std::vector<nlohmann::json> ActionsAfter(std::uint64_t frame);

    // True when the run wrote a state hash after `frame`.
    bool HashDue(std::uint64_t frame) const;
    void Check(std::uint64_t frame, const StateHash& hash);
    bool Ended(std::uint64_t frame) const { return frame >= _session.LastFrame(); }

    // "frame N: the PART differs ..." once something did.
    const std::optional<std::string>& Difference() const { return _difference; }
    void Differs(std::uint64_t frame, const std::string& what);

private:
    const RecordedSession::Check* CheckAt(std::uint64_t frame) const;

    RecordedSession _session;
    ReplayTransport* _transport = nullptr;  // owned by the session that sends through it
    std::size_t _nextAddress = 0;
    std::size_t _nextAction = 0;
    std::size_t _nextCheck = 0;
    std::size_t _nextPlatform = 0;
    std::uint64_t _wallClockReads = 0;
    std::size_t _nextWallClock = 0;
    std::optional<std::string> _difference;
};
