#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A template object: a function that builds an object's components and children. Instantiating
// it builds a fresh copy; the game's data (sizes, colours, values) comes in through the captures.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// A template whose instances are reached through one of their components (the root object's T).
template <class T>
struct ComponentPrefab {
    Prefab prefab;
    explicit operator bool() const { return static_cast<bool>(prefab); }
};

}  // namespace engine
