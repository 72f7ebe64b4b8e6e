#pragma once

#include <memory>

namespace engine {
class Sprite;
}

// The pictures of the Vikings machine, drawn once and cached: the northern
// sea at dusk behind the reels, the longship that swings over them, the arc
// of its nine places, and the frame of a reel cell.
class VikingsMachineArt {
public:
    // The course's arc from its pivot, in course heights.
    static constexpr float COURSE_RADIUS = 0.92f;
    static std::shared_ptr<engine::Sprite> Backdrop();
    // A longship under a striped sail.
    static std::shared_ptr<engine::Sprite> Ship(int width, int height);
    // The half-ring of the ship's nine places, the last a golden shield.
    static std::shared_ptr<engine::Sprite> Course(int width, int height);
    // The thin frost frame drawn round a cell of the reels.
    static std::shared_ptr<engine::Sprite> CellFrame(int size);
    // The glowing ice frame of a card the respins hold.
    static std::shared_ptr<engine::Sprite> HeldFrame(int size);
};
