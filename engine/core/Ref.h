#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

// A weak reference to a game object or component. It reads as null once its
// target has been destroyed (at the end of the frame in which Destroy was
// called), so stored references never dangle.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _lifeline(target ? target->Lifeline() : nullptr) {}
    Ref(T& target) : _lifeline(target.Lifeline()) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _lifeline(other.Get() ? other.Get()->Lifeline() : nullptr) {}

    T* Get() const { return _lifeline ? static_cast<T*>(*_lifeline) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() { _lifeline.reset(); }

private:
    std::shared_ptr<Object*> _lifeline;
};

}  // namespace engine
