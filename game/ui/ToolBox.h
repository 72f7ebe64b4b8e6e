#pragma once

#include "game/ui/IUI.h"

// The UI root of the current scene; the only way code outside the UI reaches
// it. Set by the root when it is created, cleared when it goes.
class ToolBox {
public:
    static inline IUI* UI = nullptr;
};
