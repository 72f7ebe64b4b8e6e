#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// What game objects and components share: an identity and a lifeline that weak
// references hold. The lifeline outlives the object and reads as null once
// the object is gone, which is how a Ref knows its target was destroyed.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t Id() const { return _id; }

    // True from Destroy() on: the object still works until the end of the
    // frame, then it is freed.
    bool IsDestroyRequested() const { return _destroyRequested; }

    const std::shared_ptr<Object*>& Lifeline() const { return _lifeline; }

protected:
    void MarkDestroyRequested() { _destroyRequested = true; }

private:
    std::uint64_t _id;
    std::shared_ptr<Object*> _lifeline;
    bool _destroyRequested = false;
};

}  // namespace engine
