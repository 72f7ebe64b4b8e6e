#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The counters of the wheel game: one spin per entry of the server's stop
// sequence, each stopping at the sector the entry names and winning bet x that
// sector's cost at that spin. Between spins the sectors show the next spin's
// prizes and marks. The amount credited is the server's, not this sum.
class WheelSpins {
public:
    static constexpr float DEGREES_PER_SECTOR = 30;
    static constexpr float WHOLE_TURNS_DEGREES = 1800;

    WheelSpins(int bonusType, std::vector<std::vector<int>> costs, std::vector<std::vector<int>> marks,
               std::vector<int> stops, int bet, int sectors);

    // bonusType 0 is the angel wheel; any other value the demon wheel.
    bool IsAngel() const { return _isAngel; }
    int SpinCount() const { return static_cast<int>(_stops.size()); }
    int CounterSpin() const { return _counterSpin; }
    std::int64_t Total() const { return _total; }
    int Bet() const { return _bet; }

    // What the sectors show for the current spin: the prize written
    // vertically (empty when the answer gives none), and whether it is marked.
    std::string SectorText(int sector) const;
    bool Marked(int sector) const;
    static std::string Vertical(std::int64_t value);

    // Why the current spin cannot be played; empty when it can.
    std::string Damage() const;
    bool CanSpin() const { return Damage().empty(); }
    int TargetIndex() const;
    // The rotation that stops the wheel at the current spin's sector: five
    // turns plus a sector's angle per sector.
    float TargetAngle() const { return static_cast<float>(TargetIndex()) * DEGREES_PER_SECTOR + WHOLE_TURNS_DEGREES; }
    // Counts the current spin's prize and returns it (0 when it cannot be played).
    std::int64_t CompleteSpin();
    bool IsLastSpin() const { return _counterSpin + 1 >= SpinCount(); }
    // On to the next spin's data.
    void Advance() { ++_counterSpin; }

private:
    std::int64_t Cost(int spin, int sector) const;

    bool _isAngel;
    std::vector<std::vector<int>> _costs;
    std::vector<std::vector<int>> _marks;
    std::vector<int> _stops;
    int _bet;
    int _sectors;
    int _counterSpin = 0;
    std::int64_t _total = 0;
};
