#pragma once

namespace engine {

// How a looping tween goes round: Restart jumps back to the start value at
// each loop; Yoyo plays every second loop backwards.
enum class LoopType { Restart, Yoyo };

}  // namespace engine
