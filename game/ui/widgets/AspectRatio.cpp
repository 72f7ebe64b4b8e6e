/*
 * Works out the canvas's width-to-height ratio and writes to the log which of the layout tests it
 * passes.
 */
#include "game/ui/widgets/AspectRatio.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Vec2.h"

namespace {
std::string Line(const char* name, bool value) { return std::string(name) + " : " + (value ? "True" : "False"); }
}  // namespace

float AspectRatio::Value() {
    const engine::Vec2 canvas = engine::Engine::Current().CanvasSize();
    // A canvas with no height gives 0, which passes the Phone18x9 test alone, since that one has
    // no lower bound.
    return canvas.y > 0 ? canvas.x / canvas.y : 0;
}

void AspectRatio::DebugAspect() {
    engine::Log::Info(Line("Tablet3x4", Tablet3x4()));
    engine::Log::Info(Line("Tablet8x5", Tablet8x5()));
    engine::Log::Info(Line("Phone16x9", Phone16x9()));
    engine::Log::Info(Line("Phone18x9", Phone18x9()));
}
