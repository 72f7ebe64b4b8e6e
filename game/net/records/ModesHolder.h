#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/json/JsonObjectView.h"
#include "game/net/records/View.h"

// What follows a spin.
struct ModesHolder {
    static constexpr std::string_view RECORD_NAME = "ModesHolder";

    bool bonus = false;
    int fsCnt = 0;
    std::vector<std::optional<bool>> rsHolder;
    int rsCnt = 0;
    bool summer = false;
    int shipPos = 0;
    bool rsMode = false;
    bool rsFinished = false;
    std::optional<View> stickyView;

    // A respin feature is due: either of the first two markers is present.
    bool HasRespinMarker() const;

    void Read(engine::JsonObjectView& json);
};
