/*
 * Numbers objects from 1 and nulls an object's lifeline when it dies.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t g_nextObjectId = 1;
}

Object::Object() : _id(g_nextObjectId++), _lifeline(std::make_shared<Object*>(this)) {}

Object::~Object() { *_lifeline = nullptr; }

}  // namespace engine
