#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The unqualified class name of a type ("AudioManager" for game::AudioManager),
// as objects and log lines name it.
std::string TypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine
