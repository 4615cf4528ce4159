#pragma once

#include "engine/scene/Contact.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>

#include <map>
#include <set>
#include <vector>

class btCollisionDispatcher;

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::detail {

// Turns the contact manifolds of each fixed step into enter, stay and exit callbacks, delivered
// later from Dispatch (see PhysicsWorld for the order and the rules).
class ContactTracker {
public:
    // Points at most this far apart count as touching; absorbs the jitter of resting contacts.
    static constexpr float TOUCH_TOLERANCE_METERS = 0.002f;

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
    // A touching pair after a step. Points and velocities are as the first object sees them.
    struct Touch {
        Handle<GameObject> first;
        Handle<GameObject> second;
        std::vector<ContactPoint> contacts;
        glm::vec3 relativeVelocityBefore{0.0f};  // at the start of the step
        glm::vec3 relativeVelocityAfter{0.0f};   // at its end
    };
    enum class EventKind { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        PairKey key;
        Touch touch;
    };

    void Deliver(const Event& event);
    void DeliverToSide(const Event& event, int side);

    std::map<PairKey, Touch> _touching;  // pairs touching after the latest step
    std::vector<Event> _events;          // enters and exits since the last dispatch, in order
    std::set<PairKey> _enteredSinceDispatch;
    std::set<std::pair<PairKey, int>> _heardEnter;  // (pair, side 0 or 1) told of the enter, not yet of the exit
    bool _steppedSinceDispatch = false;
};

}  // namespace engine::detail
