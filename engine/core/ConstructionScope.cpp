/*
 * Holds the current engine in construction mode for exactly as long as the scope lives.
 */
#include "engine/core/ConstructionScope.h"

#include "engine/core/Engine.h"

namespace engine {

ConstructionScope::ConstructionScope() { Engine::Current().BeginConstruction(); }

ConstructionScope::~ConstructionScope() { Engine::Current().EndConstruction(); }

}  // namespace engine
