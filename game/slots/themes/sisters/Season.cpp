/*
 * Reads the season from the result's summer flag; false means winter.
 */
#include "game/slots/themes/sisters/Season.h"

#include "game/net/records/SpinResult.h"

Season SisterMode::Of(const SpinResult& result) { return result.summer ? Season::Summer : Season::Winter; }
