/*
 * Fills, spins and stops the two reel sets of a machine. A spin copies the shared speed to the
 * reels of one set and starts them; a stop runs as a routine in which StopSequence names the reels
 * that are due, and a reel coming to rest asks it for the next ones. The reel lists hold
 * references that can be empty, so the methods work on lists of the filled ones, and a reel index
 * counts only those. A hard stop is a flag that the stop routine reads and clears once the reels
 * stand.
 */
#include "game/slots/core/ReelController.h"

#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "game/slots/core/StopSequence.h"
#include "game/startup/SlotsNames.h"

std::vector<Reel*> ReelController::Live(const std::vector<engine::Ref<Reel>>& reels) {
    std::vector<Reel*> live;
    for (const auto& reel : reels) {
        if (reel) live.push_back(reel.Get());
    }
    return live;
}

bool ReelController::LoadPoolImages(const SlotDto& record, const std::string& reelsName) {
    const auto found = record.reelsMap.find(reelsName);
    if (found == record.reelsMap.end()) {
        engine::Log::Error("Error: " + reelsName + " = NULL!");
        return false;
    }
    // The suffix of the name picks the target. Respin strips go to both sets, because a respin
    // plays on whichever set is on screen; free-spin strips become the free set's images, and a
    // name with neither suffix fills the standard set. Strips beyond the number of reels are
    // passed over.
    const bool respins = reelsName.ends_with("_RESPINS");
    const bool freeSpins = reelsName.ends_with("_FREESPINS");
    const std::vector<Reel*> standard = StandardReels();
    const std::vector<Reel*> free = FreespinReels();
    for (std::size_t i = 0; i < found->second.size(); ++i) {
        const std::vector<int>& strip = found->second[i];
        if (respins) {
            if (i < standard.size()) standard[i]->virtualImagesRespins = strip;
            if (i < free.size()) free[i]->virtualImagesRespins = strip;
        } else if (freeSpins) {
            if (i < free.size()) free[i]->virtualImages = strip;
        } else if (i < standard.size()) {
            standard[i]->virtualImages = strip;
        }
    }
    return true;
}

void ReelController::SetupReelsStartPositions(int imagesCount) {
    for (const auto& reels : {StandardReels(), FreespinReels()}) {
        for (std::size_t i = 0; i < reels.size(); ++i) reels[i]->SetReelIndex(static_cast<int>(i));
    }
    int maxView = 0;
    // The tallest view among the standard reels serves the free-spin reels too: standard views of
    // 3, 4 and 3 icons give both sets 4.
    for (Reel* reel : StandardReels()) maxView = std::max(maxView, reel->QuantityViewIcons());
    for (Reel* reel : StandardReels()) reel->SetupStartPositions(maxView, imagesCount);
    for (Reel* reel : FreespinReels()) reel->SetupStartPositions(maxView, imagesCount);
}

void ReelController::UpdateReels(const std::vector<int>& offsets, SlotType slotType) {
    for (const auto& reels : {StandardReels(), FreespinReels()}) {
        // The shorter of the two lists sets the count, so a reel without an offset keeps its
        // icons.
        for (std::size_t i = 0; i < reels.size() && i < offsets.size(); ++i)
            reels[i]->UpdateIcons(offsets[i], slotType);
    }
}

void ReelController::UpdateOneIcon(int desiredCardName, int reelIndex, int iconIndex, SlotType slotType) {
    // Respin and Bonus name no set here, so the call does nothing for them; a reel index outside
    // the set is ignored as well.
    if (slotType != SlotType::Standard && slotType != SlotType::FreeSpin) return;
    const std::vector<Reel*> reels = slotType == SlotType::Standard ? StandardReels() : FreespinReels();
    if (reelIndex < 0 || static_cast<std::size_t>(reelIndex) >= reels.size()) return;
    reels[static_cast<std::size_t>(reelIndex)]->ChangeIconTo(desiredCardName, iconIndex);
}

std::vector<Reel*> ReelController::CurrentReels() const {
    return currentReels() == TypeReel::Standard ? StandardReels() : FreespinReels();
}

std::vector<Reel*> ReelController::ReelsOf(SlotType slotType) const {
    if (slotType == SlotType::Standard) return StandardReels();
    if (slotType == SlotType::FreeSpin) return FreespinReels();
    // Respin and Bonus use whichever set is on screen.
    return CurrentReels();
}

void ReelController::SpinReel(SlotType slotType) {
    if (onSpinSound) onSpinSound();
    for (Reel* reel : ReelsOf(slotType)) {
        reel->speed = speed;
        reel->StartSpin();
    }
}

bool ReelController::AnySpinning() const {
    for (const auto& reels : {StandardReels(), FreespinReels()}) {
        for (const Reel* reel : reels) {
            if (reel->Spin()) return true;
        }
    }
    return false;
}

std::vector<std::vector<int>> ReelController::GetViewIcons(TypeReel typeReel) const {
    std::vector<std::vector<int>> view;
    for (const Reel* reel : typeReel == TypeReel::Standard ? StandardReels() : FreespinReels()) {
        view.push_back(reel->ViewIds());
    }
    return view;
}

std::vector<int> ReelController::GetViewIcons(int indexReel, TypeReel typeReel) const {
    const std::vector<Reel*> reels = typeReel == TypeReel::Standard ? StandardReels() : FreespinReels();
    if (indexReel < 0 || static_cast<std::size_t>(indexReel) >= reels.size()) return {};
    return reels[static_cast<std::size_t>(indexReel)]->ViewIds();
}

void ReelController::StopReels(std::vector<Reel*> listOfReels, std::vector<int> offsets, SlotType slotType,
                               SpinMode spinMode, std::function<void()> onStopReels) {
    std::vector<engine::Ref<Reel>> reels;
    // The stop routine can outlast this call by many frames, so it gets references it can test
    // instead of bare pointers. The pointers passed in must not be null, as each is dereferenced
    // here.
    for (Reel* reel : listOfReels) reels.emplace_back(*reel);
    StartRoutine(StopReelsCoroutine(std::move(reels), std::move(offsets), slotType, spinMode, std::move(onStopReels)));
}

namespace {

// Listens to the rest of every reel of a stop while the stop runs; dropped
// with the stop's routine, so a reel never calls into a finished stop.
class RestListeners {
public:
    RestListeners(const std::vector<engine::Ref<Reel>>& reels, const std::function<void()>& onRest) {
        for (const auto& reel : reels) {
            if (reel) _ids.emplace_back(reel, reel->OnRest.Subscribe([onRest](int) { onRest(); }));
        }
    }
    // A copy would unsubscribe the same ids a second time.
    RestListeners(const RestListeners&) = delete;
    RestListeners& operator=(const RestListeners&) = delete;
    ~RestListeners() {
        for (auto& [reel, id] : _ids) {
            if (reel) reel->OnRest.Unsubscribe(id);
        }
    }

private:
    std::vector<std::pair<engine::Ref<Reel>, engine::Event<int>::Id>> _ids;
};

}  // namespace

engine::Routine ReelController::StopReelsCoroutine(std::vector<engine::Ref<Reel>> listOfReels, std::vector<int> offsets,
                                                   SlotType slotType, SpinMode spinMode,
                                                   std::function<void()> onStopReels) {
    const auto moving = [&listOfReels](std::size_t i) {
        return i < listOfReels.size() && listOfReels[i] && listOfReels[i]->Spin();
    };
    StopSequence sequence(stopOrder.empty() ? StopSequence::LeftToRight(listOfReels.size()) : stopOrder, spinMode);
    // Called from rest events as well as from the loop below. It captures the routine's locals by
    // reference, so the listeners that hold it have to be gone before those locals are.
    const std::function<void()> beginDue = [&] {
        for (const std::size_t i : sequence.Next(moving, _hardStop)) {
            if (i >= listOfReels.size() || !listOfReels[i]) continue;
            // A reel past the end of offsets stops at -1, which lies outside any strip: offsets
            // {4, 9} for three reels give 4, 9 and -1.
            const int offset = i < offsets.size() ? offsets[i] : -1;
            listOfReels[i]->StopSpinAtPosition(offset, slotType);
        }
    };
    {
        // A reel's rest begins the next reel's stop in the same step; the
        // frame loop only picks up a hard stop.
        const RestListeners listeners(listOfReels, beginDue);
        beginDue();
        // Ends once the whole sequence has been told to stop, though the last reels may still be
        // moving; they are waited for after the listeners are dropped.
        while (!sequence.Begun()) {
            co_await engine::NextFrame();
            beginDue();
        }
    }
    const auto anyMoving = [&listOfReels] {
        for (const auto& reel : listOfReels) {
            if (reel && reel->Spin()) return true;
        }
        return false;
    };
    while (anyMoving()) co_await engine::NextFrame();
    // Cleared before the callback, so a spin started from onStopReels does not inherit this stop's
    // hard stop.
    _hardStop = false;
    if (onStopReels) onStopReels();
}
