#pragma once

#include "engine/scene/Contact.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <utility>
#include <vector>

class btCollisionDispatcher;

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::detail {

// Turns the contact manifolds of each fixed step into enter, stay and exit callbacks, delivered
// later from Dispatch (see PhysicsWorld for the order and the rules). Its lists keep their
// storage from step to step, so a steady stream of contacts allocates nothing.
class ContactTracker {
public:
    // Points at most this far apart count as touching; absorbs the jitter of resting contacts.
    static constexpr float TOUCH_TOLERANCE_METERS = 0.002f;

    ContactTracker();

    // After every fixed step.
    void Collect(btCollisionDispatcher& dispatcher);
    // After the frame's last fixed step. Runs game callbacks.
    void Dispatch();

private:
    // The two objects in id order, and whether a trigger is involved.
    struct PairKey {
        uint64_t first = 0;
        uint64_t second = 0;
        bool trigger = false;
        auto operator<=>(const PairKey&) const = default;
    };
    // Storage made up front, so that the first steps with more touching pairs or points than
    // before take none: pairs touching at once, and the points of one manifold.
    static constexpr size_t INITIAL_PAIRS = 16;
    static constexpr size_t MANIFOLD_POINTS = 4;

    // A touching pair after a step. Points and velocities are as the first object sees them.
    struct Touch {
        Touch() { contacts.reserve(MANIFOLD_POINTS); }
        PairKey key;
        Handle<GameObject> first;
        Handle<GameObject> second;
        std::vector<ContactPoint> contacts;
        glm::vec3 relativeVelocityBefore{0.0f};  // at the start of the step
        glm::vec3 relativeVelocityAfter{0.0f};   // at its end
        bool enteredSinceDispatch = false;
    };
    enum class EventKind { Enter, Stay, Exit };
    struct Event {
        EventKind kind = EventKind::Enter;
        Touch touch;
    };

    // The first `size` entries are in use; the rest keep their storage for later steps.
    template <class T>
    struct Slots {
        explicit Slots(size_t count) : items(count) {}
        std::vector<T> items;
        size_t size = 0;
        T& Next() {
            if (size == items.size()) items.emplace_back();
            return items[size++];
        }
    };

    Touch& TouchFor(const PairKey& key);
    void AddEvent(EventKind kind, const Touch& touch, bool withContacts);
    void Deliver(EventKind kind, const Touch& touch);
    void DeliverToSide(EventKind kind, const Touch& touch, int side);
    bool HeardEnter(const PairKey& key, int side) const;

    Slots<Touch> _touching{INITIAL_PAIRS};             // pairs touching after the latest step, in key order
    Slots<Touch> _next{INITIAL_PAIRS};                 // the pairs of the step being collected
    Slots<Event> _events{INITIAL_PAIRS};               // enters and exits since the last dispatch, in order
    std::vector<std::pair<PairKey, int>> _heardEnter;  // (pair, side 0 or 1) told of the enter, not of the exit; sorted
    bool _steppedSinceDispatch = false;
    // Scratch of one delivery.
    std::vector<Handle<Component>> _listeners;
    Collision _collision;
};

}  // namespace engine::detail
