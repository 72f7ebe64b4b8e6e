#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/net/records/SlotDto.h"
#include "game/slots/core/Reel.h"
#include "game/slots/core/SlotEnums.h"
#include "game/slots/core/StopSequence.h"

// The two reel sets of a machine: fills their strips from the slot record,
// starts a set together and stops it at the server's offsets in the
// machine's stop order (StopSequence), all at once for a fast spin, the
// remaining groups at once after a hard stop.
class ReelController : public engine::Component {
public:
    std::vector<engine::Ref<Reel>> standardReelsList;
    std::vector<engine::Ref<Reel>> freeSpinReelsList;
    float speed = 3000;
    // The groups of reels in the order they stop; empty stops left to right.
    StopSequence::Groups stopOrder;
    // Played once when a set starts; none in tests.
    std::function<void()> onSpinSound;
    // Which set is on screen; the machine's currentReels.
    std::function<TypeReel()> currentReels = [] { return TypeReel::Standard; };

    // Fills the pools from the record's strips of `reelsName`; false (and a
    // log line) when the record has no such set.
    bool LoadPoolImages(const SlotDto& record, const std::string& reelsName);
    void SetupReelsStartPositions(int imagesCount);
    void UpdateReels(const std::vector<int>& offsets, SlotType slotType);
    void UpdateOneIcon(int desiredCardName, int reelIndex, int iconIndex, SlotType slotType);
    void SpinReel(SlotType slotType);
    std::vector<Reel*> CurrentReels() const;
    std::vector<Reel*> ReelsOf(SlotType slotType) const;
    std::vector<Reel*> StandardReels() const { return Live(standardReelsList); }
    std::vector<Reel*> FreespinReels() const { return Live(freeSpinReelsList); }
    void StopReels(std::vector<Reel*> listOfReels, std::vector<int> offsets, SlotType slotType, SpinMode spinMode,
                   std::function<void()> onStopReels);
    void HardStopReels() { _hardStop = true; }
    bool HardStop() const { return _hardStop; }
    // Whether any reel of either set moves.
    bool AnySpinning() const;
    std::vector<std::vector<int>> GetViewIcons(TypeReel typeReel) const;
    // The view of one reel of a set, top row first; empty for a reel it has not.
    std::vector<int> GetViewIcons(int indexReel, TypeReel typeReel) const;

protected:
    virtual engine::Routine StopReelsCoroutine(std::vector<engine::Ref<Reel>> listOfReels, std::vector<int> offsets,
                                               SlotType slotType, SpinMode spinMode, std::function<void()> onStopReels);

private:
    static std::vector<Reel*> Live(const std::vector<engine::Ref<Reel>>& reels);

    bool _hardStop = false;
};
