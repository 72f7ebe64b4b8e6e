/*
 * Feeds a recorded session back into the game and compares what the game does with it. The clock,
 * transport, wall clock and input come from the record, while platform answers and state hashes
 * are checked against it. Most lists are read through a cursor that only moves forward, so frames
 * must be asked for in rising order. Whatever finds a mismatch reports it to Differs.
 */
#include "game/app/replay/SessionReplayer.h"

#include "engine/time/ReplayClock.h"
#include "engine/time/Time.h"
#include "game/app/replay/ReplayTransport.h"
#include "game/net/UtcTime.h"

SessionReplayer::SessionReplayer(RecordedSession session) : _session(std::move(session)) {}

// The wall clock source captures this object, so it must not stay installed after it.
SessionReplayer::~SessionReplayer() { UtcTime::SetSource({}); }

std::unique_ptr<engine::Clock> SessionReplayer::MakeClock() const {
    return std::make_unique<engine::ReplayClock>(_session.frames);
}

// The caller owns the transport; the replayer keeps a plain pointer for Deliver. The transport in
// turn refers to _session and to this object, so the replayer has to outlive it, and Deliver must
// not be called once the transport is gone.
std::unique_ptr<IHttpTransport> SessionReplayer::MakeTransport() {
    auto transport = std::make_unique<ReplayTransport>(
        _session, [this](const std::string& what) { Differs(engine::Time::FrameCount(), what); });
    _transport = transport.get();
    return transport;
}

void SessionReplayer::Deliver(std::uint64_t frame) {
    if (_transport) _transport->Deliver(frame);
}

void SessionReplayer::ReplayWallClock() {
    UtcTime::SetSource([this] {
        // Moves past every entry written for this read or an earlier one, then answers with the
        // last one passed. With entries for read 0 (100) and read 3 (101), reads 0 to 2 give 100
        // and read 3 gives 101.
        const std::vector<RecordedSession::WallClock>& reads = _session.wallClock;
        while (_nextWallClock < reads.size() && reads[_nextWallClock].read <= _wallClockReads) ++_nextWallClock;
        ++_wallClockReads;
        // Before the run's first read there is nothing recorded to answer with.
        return _nextWallClock > 0 ? reads[_nextWallClock - 1].seconds : UtcTime::SystemNow();
    });
}

void SessionReplayer::Pass(std::vector<engine::InputEvent>& events) {
    // The window's own events are not part of the run; only the recorded ones are.
    const auto recorded = _session.inputs.find(engine::Time::FrameCount());
    events = recorded == _session.inputs.end() ? std::vector<engine::InputEvent>{} : recorded->second;
}

void SessionReplayer::Answered(std::string_view door, const std::string& answer) {
    const std::string replayed = std::string(door) + ": " + answer;
    if (_nextPlatform >= _session.platform.size()) {
        // A record cut short by a crash does not hold what came after its cut.
        if (_session.end) {
            Differs(engine::Time::FrameCount(), "the platform differs (recorded none, replayed " + replayed + ")");
        }
        return;
    }
    // The cursor moves on even after a mismatch, so each later answer is still compared with the
    // one at its own place.
    const RecordedSession::PlatformAnswer& recorded = _session.platform[_nextPlatform++];
    const std::string expected = recorded.door + ": " + recorded.answer;
    if (expected != replayed) {
        Differs(engine::Time::FrameCount(),
                "the platform differs (recorded " + expected + ", replayed " + replayed + ")");
    }
}

// Hands out each address once. The test is "up to" the frame, so entries of a skipped frame come
// with the next call.
std::vector<RecordedSession::Address> SessionReplayer::AddressesAfter(std::uint64_t frame) {
    std::vector<RecordedSession::Address> due;
    while (_nextAddress < _session.addresses.size() && _session.addresses[_nextAddress].frame <= frame) {
        due.push_back(_session.addresses[_nextAddress++]);
    }
    return due;
}

// Works like AddressesAfter: recorded order, each command once.
std::vector<nlohmann::json> SessionReplayer::ActionsAfter(std::uint64_t frame) {
    std::vector<nlohmann::json> due;
    while (_nextAction < _session.actions.size() && _session.actions[_nextAction].frame <= frame) {
        due.push_back(_session.actions[_nextAction++].command);
    }
    return due;
}

// The end is looked at first, so its hash is the one used when a periodic check falls on the same
// frame. The cursor matches only its exact frame: if a due frame passes without a call to Check,
// the periodic checks after it are not found.
const RecordedSession::Check* SessionReplayer::CheckAt(std::uint64_t frame) const {
    if (_session.end && _session.end->frame == frame) return &*_session.end;
    if (_nextCheck < _session.checks.size() && _session.checks[_nextCheck].frame == frame) {
        return &_session.checks[_nextCheck];
    }
    return nullptr;
}

bool SessionReplayer::HashDue(std::uint64_t frame) const { return CheckAt(frame) != nullptr; }

void SessionReplayer::Check(std::uint64_t frame, const StateHash& hash) {
    const RecordedSession::Check* check = CheckAt(frame);
    if (!check) return;
    // Moved on before comparing, so that a mismatch does not hold up later checks. The pointer
    // stays valid, because the list itself does not change.
    if (_nextCheck < _session.checks.size() && _session.checks[_nextCheck].frame == frame) ++_nextCheck;
    const std::optional<StateHash::Part> part = check->hash.FirstDifference(hash);
    if (!part) return;
    const std::string_view name = StateHash::PART_NAMES[*part];
    // The verb follows the part's name, which may be a plural.
    Differs(frame,
            "the " + std::string(name) + (name.ends_with('s') ? " differ" : " differs") + " (recorded " +
                StateHash::Hex(check->hash.parts[*part]) + ", replayed " + StateHash::Hex(hash.parts[*part]) + ")");
}

void SessionReplayer::Differs(std::uint64_t frame, const std::string& what) {
    // Only the first difference is kept, as later ones may merely follow from it.
    if (!_difference) _difference = "frame " + std::to_string(frame) + ": " + what;
}
