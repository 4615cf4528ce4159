#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/Contact.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;
class World;
class Scene;
class RoutineOwner;
template <class T>
class Task;

namespace di {
class Resolver;
}

// Base of every behaviour attached to a GameObject. Lifecycle, in order:
//   OnCreate  once, when the object first becomes active in the hierarchy of a live scene
//             (after injection);
//   OnEnable  each time the component becomes enabled and active in the hierarchy;
//   Start     once, before its first Update;
//   Update    once per frame while enabled and active; LateUpdate after every Update;
//   OnDisable each time it stops being enabled and active;
//   OnDestroy once, at the end of the frame in which it or its object was destroyed
//             (only when OnCreate ran).
// Physics contact hooks run after the physics step, never inside the physics library, so a
// handler may create or destroy objects.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    Scene* GetScene() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy of a live scene.
    bool IsActiveAndEnabled() const { return _enableCallbackState; }
    // Destroyed in this frame: it goes at the frame's end, and lookups no longer find it.
    bool IsDestroyPending() const { return _destroyPending; }
    // Whether its type overrides a trigger callback (OnTriggerEnter, OnTriggerExit), or a
    // collision callback (OnCollisionEnter, Stay, Exit): contacts reach only those that do, as
    // the others would run empty callbacks.
    bool HearsTriggers() const { return _hearsTriggers; }
    bool HearsCollisions() const { return _hearsCollisions; }

    // Runs a coroutine owned by this component: it ends when the component is destroyed.
    // `what` names the routine in the error line logged when it fails: a string literal is kept
    // without a copy for as long as the routine runs, a string made at run time by value.
    void StartRoutine(Task<void> routine, const char* what = "");
    void StartRoutine(Task<void> routine, std::string what);
    void StopAllRoutines();

    // This component as a T (its own type, a base or an interface of it), or null: what
    // dynamic_cast gives, found through the component's type id.
    template <class T>
    T* As() {
        return ComponentCast<T>(*this, _typeId);
    }
    template <class T>
    const T* As() const {
        return ComponentCast<const T>(const_cast<Component&>(*this), _typeId);
    }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    Component();

private:
    friend class GameObject;
    friend class World;

    // Calls the component's Construct; null resolver: there is no scope, the injector throws.
    // Null for a component without Construct.
    using Injector = void (*)(Component&, di::Resolver*);

    // Null once destroyed; made on first use.
    RoutineOwner* Routines();

    GameObject* _gameObject = nullptr;
    Injector _injector = nullptr;
    uint32_t _typeId = 0;  // ComponentTypeId of its concrete type; 0 when not added by AddComponent
    // Whether its type overrides Update or LateUpdate: only those are called each frame.
    bool _updates = true;
    bool _lateUpdates = true;
    bool _hearsTriggers = true;
    bool _hearsCollisions = true;
    std::unique_ptr<RoutineOwner> _routines;  // created on first StartRoutine
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _injected = false;
    bool _enableCallbackState = false;  // true between an OnEnable and its matching OnDisable
    bool _destroyPending = false;
    bool _destroyed = false;
};

}  // namespace engine
