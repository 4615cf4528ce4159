/*
 * Compares the touching object pairs of successive physics steps and tells listening components on
 * both objects when contact begins, lasts and ends. Collect runs after a step: it merges the
 * manifolds into one entry per pair, sorts the entries and queues enters and exits by comparing
 * them with the previous list. Dispatch later delivers that queue and then the stays, treating
 * each of the two objects as a side of its own. The sorted _heardEnter record lets a side hear a
 * stay or an exit only after an enter that was allowed to reach it.
 */
#include "engine/physics/detail/ContactTracker.h"

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/scene/GameObject.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine::detail {

namespace {

// The index fills the upper half, so ids order by index first and by generation second; a reused
// index with a new generation gives a different key.
uint64_t SortKey(ObjectId id) { return (uint64_t{id.index} << 32) | id.generation; }

// Alive, not on its way out, and active in the hierarchy.
bool Participates(const GameObject* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    // An object whose ancestor is about to be destroyed counts as leaving too.
    for (const GameObject* node = object; node; node = node->Parent())
        if (node->IsDestroyPending()) return false;
    return true;
}

}  // namespace

ContactTracker::ContactTracker() {
    // Room for two entries per pair, one for each side.
    _heardEnter.reserve(2 * INITIAL_PAIRS);
    _collision.contacts.reserve(MANIFOLD_POINTS);
    _listeners.reserve(INITIAL_PAIRS);
}

// Finds the pair's entry or takes a new slot. Slots are recycled, so the old contacts and flag
// must be cleared here. The reference lasts only until another slot is taken, since that may grow
// the vector.
ContactTracker::Touch& ContactTracker::TouchFor(const PairKey& key) {
    for (size_t i = 0; i < _next.size; ++i)
        if (_next.items[i].key == key) return _next.items[i];
    Touch& touch = _next.Next();
    touch.key = key;
    touch.contacts.clear();
    touch.enteredSinceDispatch = false;
    return touch;
}

void ContactTracker::Collect(btCollisionDispatcher& dispatcher) {
    // After the swap at the end of the previous call this list holds an outdated step.
    _next.size = 0;
    const int manifoldCount = dispatcher.getNumManifolds();
    for (int i = 0; i < manifoldCount; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0) continue;
        const auto* body0 = static_cast<const Body*>(manifold->getBody0()->getUserPointer());
        const auto* body1 = static_cast<const Body*>(manifold->getBody1()->getUserPointer());
        if (!body0 || !body1 || body0->ObjectKey() == body1->ObjectKey()) continue;
        const bool trigger = body0->IsTrigger() || body1->IsTrigger();
        // Without a trigger, at least one body has to be dynamic; a kinematic body resting on
        // static geometry reports nothing.
        if (!trigger && !body0->IsDynamic() && !body1->IsDynamic()) continue;

        // Ordering the two objects by id gives the same key whichever way round Bullet stores the
        // bodies.
        const bool swapped = SortKey(body1->ObjectKey()) < SortKey(body0->ObjectKey());
        const Body* first = swapped ? body1 : body0;
        const Body* second = swapped ? body0 : body1;
        // Bullet's normal points from body 1 towards body 0.
        const float towardsFirst = swapped ? -1.0f : 1.0f;

        // Stays null until a point is close enough, so a manifold whose points are all too far
        // apart creates no entry.
        Touch* touch = nullptr;
        const PairKey key{SortKey(first->ObjectKey()), SortKey(second->ObjectKey()), trigger};
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Distance is negative when the bodies overlap. A gap of 0.0015 still touches, one of
            // 0.003 does not.
            if (point.getDistance() > TOUCH_TOLERANCE_METERS) continue;
            if (!touch) {
                touch = &TouchFor(key);
                touch->first = first->ObjectHandle();
                touch->second = second->ObjectHandle();
                touch->relativeVelocityBefore = first->VelocityBeforeStep() - second->VelocityBeforeStep();
                touch->relativeVelocityAfter = first->LinearVelocity() - second->LinearVelocity();
            }
            // One close point settles a trigger pair, and its contacts stay empty.
            if (trigger) break;
            // The contact position is the midpoint between the two surface points, and the normal
            // points towards the first object.
            touch->contacts.push_back(
                ContactPoint{0.5f * (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())),
                             towardsFirst * ToGlm(point.m_normalWorldOnB), point.getDistance()});
        }
    }
    auto byKey = [](const Touch& a, const Touch& b) { return a.key < b.key; };
    // Only the slots in use are sorted; those behind them hold leftovers.
    std::sort(_next.items.begin(), _next.items.begin() + static_cast<std::ptrdiff_t>(_next.size), byKey);

    // Both lists are in key order: walk them side by side.
    const auto touchingEnd = _touching.items.begin() + static_cast<std::ptrdiff_t>(_touching.size);
    const auto nextEnd = _next.items.begin() + static_cast<std::ptrdiff_t>(_next.size);
    auto was = _touching.items.begin();
    for (auto is = _next.items.begin(); is != nextEnd; ++is) {
        while (was != touchingEnd && was->key < is->key) ++was;
        // Several steps may run before one dispatch. Without carrying the flag over, a pair that
        // entered in the first step and still touches in the second would get an enter and a stay
        // together.
        if (was != touchingEnd && was->key == is->key) is->enteredSinceDispatch = was->enteredSinceDispatch;
    }
    auto is = _next.items.begin();
    for (auto previous = _touching.items.begin(); previous != touchingEnd; ++previous) {
        while (is != nextEnd && is->key < previous->key) ++is;
        // If A and B touched before and B and C touch now, this queues an exit for A, and the loop
        // below queues an enter for C.
        if (is == nextEnd || !(is->key == previous->key)) AddEvent(EventKind::Exit, *previous, false);
    }
    was = _touching.items.begin();
    for (auto current = _next.items.begin(); current != nextEnd; ++current) {
        while (was != touchingEnd && was->key < current->key) ++was;
        if (was != touchingEnd && was->key == current->key) continue;
        AddEvent(EventKind::Enter, *current, true);
        current->enteredSinceDispatch = true;
    }
    // The new list becomes the reference for the next step, and the old one gives its storage to
    // the next collection.
    std::swap(_touching, _next);
    _steppedSinceDispatch = true;
}

void ContactTracker::AddEvent(EventKind kind, const Touch& touch, bool withContacts) {
    Event& event = _events.Next();
    event.kind = kind;
    event.touch.key = touch.key;
    event.touch.first = touch.first;
    event.touch.second = touch.second;
    // An exit has no touching points left, so its event carries empty contacts and zero
    // velocities. The event slot is recycled, hence the explicit reset.
    if (withContacts) {
        event.touch.contacts.assign(touch.contacts.begin(), touch.contacts.end());
        event.touch.relativeVelocityBefore = touch.relativeVelocityBefore;
        event.touch.relativeVelocityAfter = touch.relativeVelocityAfter;
    } else {
        event.touch.contacts.clear();
        event.touch.relativeVelocityBefore = glm::vec3(0.0f);
        event.touch.relativeVelocityAfter = glm::vec3(0.0f);
    }
}

void ContactTracker::Dispatch() {
    // A frame without a fixed step delivers nothing, so stays are not repeated.
    if (!_steppedSinceDispatch) return;
    _steppedSinceDispatch = false;
    // Handlers cannot reach the tracker: no step runs while they do, so both lists stay as they
    // are until the last delivery.
    for (size_t i = 0; i < _events.size; ++i) Deliver(_events.items[i].kind, _events.items[i].touch);
    _events.size = 0;
    for (size_t i = 0; i < _touching.size; ++i) {
        Touch& touch = _touching.items[i];
        // Triggers have no stay callback, and a pair that has just entered waits until the next
        // dispatch for its first stay.
        if (!touch.key.trigger && !touch.enteredSinceDispatch) Deliver(EventKind::Stay, touch);
    }
    for (size_t i = 0; i < _touching.size; ++i) _touching.items[i].enteredSinceDispatch = false;
}

void ContactTracker::Deliver(EventKind kind, const Touch& touch) {
    DeliverToSide(kind, touch, 0);
    DeliverToSide(kind, touch, 1);
}

bool ContactTracker::HeardEnter(const PairKey& key, int side) const {
    return std::binary_search(_heardEnter.begin(), _heardEnter.end(), std::make_pair(key, side));
}

void ContactTracker::DeliverToSide(EventKind kind, const Touch& touch, int side) {
    const Handle<GameObject>& selfHandle = side == 0 ? touch.first : touch.second;
    const Handle<GameObject>& otherHandle = side == 0 ? touch.second : touch.first;
    const auto heard = std::make_pair(touch.key, side);

    // Whether the side may still hear this event; checked again before every handler, since
    // handlers may destroy or deactivate either object.
    auto allowed = [&] {
        GameObject* self = selfHandle.Get();
        GameObject* other = otherHandle.Get();
        // An exit is still told when the other object is inactive or about to be destroyed, as
        // long as its handle resolves.
        if (kind == EventKind::Exit) return Participates(self) && other != nullptr;
        return Participates(self) && Participates(other);
    };

    // The components that would hear it; without any, a stay is over before it starts, while
    // an enter or an exit still keeps the record of who heard the enter.
    auto collectListeners = [&] {
        _listeners.clear();
        if (const GameObject* self = selfHandle.Get())
            for (const auto& component : self->Components())
                if (touch.key.trigger ? component->HearsTriggers() : component->HearsCollisions())
                    _listeners.emplace_back(component.get());
        return !_listeners.empty();
    };

    const auto position = std::lower_bound(_heardEnter.begin(), _heardEnter.end(), heard);
    const bool wasHeard = position != _heardEnter.end() && *position == heard;
    switch (kind) {
        case EventKind::Enter:
            // A refused enter leaves no record, so this side will hear neither stays nor the exit
            // of this contact.
            if (!allowed()) return;
            // Inserting at the lower bound keeps the vector sorted for the binary searches. The
            // record is made before listeners are looked for, so a component added later can still
            // hear the stays and the exit.
            if (!wasHeard) _heardEnter.insert(position, heard);
            if (!collectListeners()) return;
            break;
        case EventKind::Stay:
            if (!wasHeard || !collectListeners() || !allowed()) return;
            break;
        case EventKind::Exit:
            if (!wasHeard) return;
            // The record goes even if nobody may hear the exit; otherwise it would outlive the
            // contact.
            _heardEnter.erase(position);
            if (!allowed() || !collectListeners()) return;
            break;
    }

    Collision& collision = _collision;
    collision.contacts.clear();
    collision.relativeVelocity = glm::vec3(0.0f);
    if (!touch.key.trigger) {
        // Touch data is stored as the first object sees it, so the second side gets flipped
        // normals and velocity. The flip is done on a copy because both sides read the same touch.
        const float sign = side == 0 ? 1.0f : -1.0f;
        collision.contacts.assign(touch.contacts.begin(), touch.contacts.end());
        for (ContactPoint& contact : collision.contacts) contact.normal *= sign;
        // An enter reports the speed of approach from before the step, since the solver has
        // already changed the velocities by its end.
        const glm::vec3 relative = kind == EventKind::Enter ? touch.relativeVelocityBefore
                                                            : touch.relativeVelocityAfter;
        collision.relativeVelocity = sign * relative;
    }

    for (const Handle<Component>& listener : _listeners) {
        Component* component = listener.Get();
        // An earlier handler may have destroyed or disabled this component, which is why listeners
        // are kept as handles.
        if (!component || !component->IsActiveAndEnabled()) continue;
        if (!allowed()) return;
        // The handle resolves here because allowed() has just checked it for every kind of event.
        GameObject& other = *otherHandle.Get();
        collision.other = &other;
        if (touch.key.trigger) {
            if (kind == EventKind::Enter) component->OnTriggerEnter(other);
            if (kind == EventKind::Exit) component->OnTriggerExit(other);
        } else {
            if (kind == EventKind::Enter) component->OnCollisionEnter(collision);
            if (kind == EventKind::Stay) component->OnCollisionStay(collision);
            if (kind == EventKind::Exit) component->OnCollisionExit(collision);
        }
    }
}

}  // namespace engine::detail
