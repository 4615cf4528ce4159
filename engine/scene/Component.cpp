#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineOwner.h"

namespace engine {

uint32_t detail::NextComponentTypeId() {
    static uint32_t last = 0;
    return ++last;
}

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

void Component::StartRoutine(Task<void> routine, const char* what) {
    if (_destroyed) return;
    if (!_routines) _routines = std::make_unique<RoutineOwner>();
    _routines->Start(std::move(routine), what);
}

void Component::StopAllRoutines() {
    if (_routines) _routines->StopAll();
}

}  // namespace engine
