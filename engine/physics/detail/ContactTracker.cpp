#include "engine/physics/detail/ContactTracker.h"

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/scene/GameObject.h"

#include <btBulletCollisionCommon.h>

namespace engine::detail {

namespace {

uint64_t SortKey(ObjectId id) { return (uint64_t{id.index} << 32) | id.generation; }

// Alive, not on its way out, and active in the hierarchy.
bool Participates(const GameObject* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    for (const GameObject* node = object; node; node = node->Parent())
        if (node->IsDestroyPending()) return false;
    return true;
}

}  // namespace

void ContactTracker::Collect(btCollisionDispatcher& dispatcher) {
    std::map<PairKey, Touch> now;
    const int manifoldCount = dispatcher.getNumManifolds();
    for (int i = 0; i < manifoldCount; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const auto* body0 = static_cast<const Body*>(manifold->getBody0()->getUserPointer());
        const auto* body1 = static_cast<const Body*>(manifold->getBody1()->getUserPointer());
        if (!body0 || !body1 || body0->ObjectKey() == body1->ObjectKey()) continue;
        const bool trigger = body0->IsTrigger() || body1->IsTrigger();
        if (!trigger && !body0->IsDynamic() && !body1->IsDynamic()) continue;

        const bool swapped = SortKey(body1->ObjectKey()) < SortKey(body0->ObjectKey());
        const Body* first = swapped ? body1 : body0;
        const Body* second = swapped ? body0 : body1;
        // Bullet's normal points from body 1 towards body 0.
        const float towardsFirst = swapped ? -1.0f : 1.0f;

        Touch* touch = nullptr;
        const PairKey key{SortKey(first->ObjectKey()), SortKey(second->ObjectKey()), trigger};
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > TOUCH_TOLERANCE_METERS) continue;
            if (!touch) {
                touch = &now[key];
                touch->first = first->ObjectHandle();
                touch->second = second->ObjectHandle();
                touch->relativeVelocityBefore = first->VelocityBeforeStep() - second->VelocityBeforeStep();
                touch->relativeVelocityAfter = first->LinearVelocity() - second->LinearVelocity();
            }
            if (trigger) break;
            touch->contacts.push_back(
                ContactPoint{0.5f * (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())),
                             towardsFirst * ToGlm(point.m_normalWorldOnB), point.getDistance()});
        }
    }

    for (auto& [key, touch] : _touching)
        if (!now.contains(key))
            _events.push_back(Event{EventKind::Exit, key, Touch{touch.first, touch.second, {}, {}, {}}});
    for (auto& [key, touch] : now) {
        if (_touching.contains(key)) continue;
        _events.push_back(Event{EventKind::Enter, key, touch});
        _enteredSinceDispatch.insert(key);
    }
    _touching = std::move(now);
    _steppedSinceDispatch = true;
}

void ContactTracker::Dispatch() {
    if (!_steppedSinceDispatch) return;
    _steppedSinceDispatch = false;
    std::vector<Event> events = std::move(_events);
    _events.clear();
    for (const auto& [key, touch] : _touching)
        if (!key.trigger && !_enteredSinceDispatch.contains(key)) events.push_back(Event{EventKind::Stay, key, touch});
    _enteredSinceDispatch.clear();
    // Handlers cannot reach the tracker: no step runs while they do, so `events` is the whole list.
    for (const Event& event : events) Deliver(event);
}

void ContactTracker::Deliver(const Event& event) {
    DeliverToSide(event, 0);
    DeliverToSide(event, 1);
}

void ContactTracker::DeliverToSide(const Event& event, int side) {
    const Handle<GameObject>& selfHandle = side == 0 ? event.touch.first : event.touch.second;
    const Handle<GameObject>& otherHandle = side == 0 ? event.touch.second : event.touch.first;
    const auto heard = std::make_pair(event.key, side);

    // Whether the side may still hear this event; checked again before every handler, since
    // handlers may destroy or deactivate either object.
    auto allowed = [&] {
        GameObject* self = selfHandle.Get();
        GameObject* other = otherHandle.Get();
        if (event.kind == EventKind::Exit) return Participates(self) && other != nullptr;
        return Participates(self) && Participates(other);
    };

    switch (event.kind) {
        case EventKind::Enter:
            if (!allowed()) return;
            _heardEnter.insert(heard);
            break;
        case EventKind::Stay:
            if (!_heardEnter.contains(heard) || !allowed()) return;
            break;
        case EventKind::Exit:
            if (_heardEnter.erase(heard) == 0 || !allowed()) return;
            break;
    }

    Collision collision;
    if (!event.key.trigger) {
        const float sign = side == 0 ? 1.0f : -1.0f;
        collision.contacts = event.touch.contacts;
        for (ContactPoint& contact : collision.contacts) contact.normal *= sign;
        const glm::vec3 relative = event.kind == EventKind::Enter ? event.touch.relativeVelocityBefore
                                                                  : event.touch.relativeVelocityAfter;
        collision.relativeVelocity = sign * relative;
    }

    std::vector<Handle<Component>> listeners;
    for (const auto& component : selfHandle->Components()) listeners.emplace_back(component.get());
    for (const Handle<Component>& listener : listeners) {
        Component* component = listener.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        if (!allowed()) return;
        GameObject& other = *otherHandle.Get();
        collision.other = &other;
        if (event.key.trigger) {
            if (event.kind == EventKind::Enter) component->OnTriggerEnter(other);
            if (event.kind == EventKind::Exit) component->OnTriggerExit(other);
        } else {
            if (event.kind == EventKind::Enter) component->OnCollisionEnter(collision);
            if (event.kind == EventKind::Stay) component->OnCollisionStay(collision);
            if (event.kind == EventKind::Exit) component->OnCollisionExit(collision);
        }
    }
}

}  // namespace engine::detail
