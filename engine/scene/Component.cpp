/*
 * Reaches the transform, world and scene through the object a component is attached to, reports
 * enable changes to the world and hands coroutines to an owner made on first use.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineOwner.h"

namespace engine {

uint32_t detail::NextComponentTypeId() {
    // The first id is 1, which leaves 0 free to mean no type.
    static uint32_t last = 0;
    return ++last;
}

// Defined here because destroying the routine owner needs its complete type.
Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
World& Component::GetWorld() const { return _gameObject->GetWorld(); }
Scene* Component::GetScene() const { return _gameObject->GetScene(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    GetWorld().RefreshComponent(*this, _gameObject->ActiveInHierarchy());
}

RoutineOwner* Component::Routines() {
    // Once destroyed, a component drops a new routine without an error, and no owner is made
    // again.
    if (_destroyed) return nullptr;
    if (!_routines) _routines = std::make_unique<RoutineOwner>();
    return _routines.get();
}

void Component::StartRoutine(Task<void> routine, const char* what) {
    if (RoutineOwner* routines = Routines()) routines->Start(std::move(routine), what);
}

void Component::StartRoutine(Task<void> routine, std::string what) {
    if (RoutineOwner* routines = Routines()) routines->Start(std::move(routine), std::move(what));
}

void Component::StopAllRoutines() {
    if (_routines) _routines->StopAll();
}

}  // namespace engine
