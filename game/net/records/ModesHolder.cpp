/*
 * Reads what follows a spin and tells from the first two flags whether a respin marker is there.
 */
#include "game/net/records/ModesHolder.h"

#include "game/net/records/ArrayNullableBool.h"

bool ModesHolder::HasRespinMarker() const {
    // Presence counts, not the value: [null, false] gives true, while [null, null] and an empty
    // list give false.
    return (rsHolder.size() > 0 && rsHolder[0].has_value()) || (rsHolder.size() > 1 && rsHolder[1].has_value());
}

void ModesHolder::Read(engine::JsonObjectView& json) {
    json.Get("bonus", bonus);
    json.Get("fsCnt", fsCnt);
    json.Get("rsHolder", rsHolder, Tarvo_JsonUtility::ArrayNullableBool);
    json.Get("rsCnt", rsCnt);
    json.Get("summer", summer);
    json.Get("shipPos", shipPos);
    json.Get("rsMode", rsMode);
    json.Get("rsFinished", rsFinished);
    json.Get("stickyView", stickyView);
}
