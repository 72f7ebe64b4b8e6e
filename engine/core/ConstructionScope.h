#pragma once

namespace engine {

// While one is alive, new objects are unborn: they get no lifecycle calls.
// When the outermost scope ends, everything made inside it comes to life at
// once, parents before children. Used to build templates whole.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
