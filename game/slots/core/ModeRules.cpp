/*
 * Maps a spin result to the next mode, and a stored mode name to the reels a machine opens with.
 * Both are stateless chains of tests in which the first match returns, so the order of the tests
 * is the rule.
 */
#include "game/slots/core/ModeRules.h"

#include "game/slots/core/ModeNames.h"

ModeRules::Decision ModeRules::NextModeOf(const SpinResult& result) {
    // Tested before the modes, so a refused spin falls back to STANDARD whatever nextModes holds.
    if (result.type == SpinResult::SHORT_MONEY) return {std::string(ModeNames::STANDARD), true};
    const ModesHolder modes = result.nextModes.value_or(ModesHolder{});
    if (modes.rsCnt > 0) return {std::string(ModeNames::RESPINS), false};
    if (modes.bonus) return {std::string(ModeNames::BONUS), false};
    if (modes.fsCnt < 1) return {std::string(ModeNames::STANDARD), false};
    return {std::string(ModeNames::FREESPINS), false};
}

SlotType ModeRules::ReelsModeAtStart(std::string_view currMode) {
    if (currMode == ModeNames::STANDARD) return SlotType::Standard;
    if (currMode == ModeNames::FREESPINS) return SlotType::FreeSpin;
    if (currMode == ModeNames::RESPINS) return SlotType::Respin;
    return SlotType::FreeSpin;
}
