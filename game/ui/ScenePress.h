#pragma once

#include <string_view>

// Reports a press that windows and the UI root share: as a lobby press in
// the lobby, as a press inside the machine anywhere else.
void ReportScenePress(std::string_view buttonName);
