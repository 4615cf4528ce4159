#pragma once

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/detail/ShapeData.h"
#include "engine/platform/BlockPool.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>

class btRigidBody;

namespace engine {
class GameObject;
}

namespace engine::detail {

class Simulation;

enum class BodyKind { Static, Kinematic, Dynamic };

struct BodySetup {
    GameObject* object = nullptr;
    BodyKind kind = BodyKind::Static;
    bool trigger = false;
    int group = 1;  // layer bit
    int mask = -1;  // layers it collides with
    PhysicsMaterial material;
    float mass = 1.0f;             // dynamic bodies only
    glm::vec3 offset{0.0f};        // body origin in the object's space, already scaled
    bool smoothMeshEdges = false;  // a triangle mesh whose shared edges need fixing up
    std::shared_ptr<const ShapeData> shape;
};

// One collision object in the simulation, bound to a scene object. Joins the simulation when
// built, leaves it when destroyed (or when the simulation goes first).
class Body {
public:
    Body(Simulation& simulation, BodySetup setup);
    ~Body();
    // Bodies come and go with every throw: their memory is pooled.
    static void* operator new(std::size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void* block) { BlockPool::Release(block); }
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    btRigidBody& Rigid() { return *_rigid; }
    const btRigidBody& Rigid() const { return *_rigid; }
    GameObject* Object() const;
    const Handle<GameObject>& ObjectHandle() const { return _object; }
    // The object's id when the body was built: orders contact pairs.
    ObjectId ObjectKey() const { return _objectKey; }
    BodyKind Kind() const { return _kind; }
    bool IsTrigger() const { return _trigger; }
    bool IsDynamic() const { return _kind == BodyKind::Dynamic; }
    const ShapeData& Shape() const { return *_shape; }

    // Static bodies only: out of the simulation with everything kept (a disabled collider), and
    // back in, placed at the object's pose, exactly as a body built anew would be.
    void Park();
    void Rejoin();
    bool IsParked() const { return _parked; }
    // Whether a body built from setup would be this one.
    bool Matches(const BodySetup& setup) const;

    // Object to simulation, when game code moved the object since the last sync.
    void PushPoseIfMoved();
    // Simulation to object, for dynamic bodies.
    void PullPose();

    glm::vec3 LinearVelocity() const;
    glm::vec3 AngularVelocity() const;
    void RecordVelocityBeforeStep();
    glm::vec3 VelocityBeforeStep() const { return _velocityBeforeStep; }

    // Moving bodies only (built kinematic or dynamic).
    void SetKinematic(bool kinematic, float mass, float sleepThreshold);
    void SetMass(float mass);
    void SetSleepThreshold(float energyPerUnitMass);
    void SetDamping(float linear, float angular);
    void SetDrag(float perMetre) { _drag = perMetre; }
    // Slows an awake dynamic body by its drag over one step of the given length.
    void ApplyDrag(float seconds);
    void SetContinuousCollision(bool enabled);
    void SetFreezeRotation(bool frozen);
    void SetVelocities(const glm::vec3& linear, const glm::vec3& angular);
    void AddForce(const glm::vec3& force);
    void AddImpulse(const glm::vec3& impulse);
    bool IsSleeping() const;

    // Kept by PhysicsWorld for dynamic bodies: whether other bodies ride on this one's object (a
    // trigger of its own, a collider below it), as found while the object's subtree stamp and
    // the world's count of body builds stood as noted.
    struct RiderCheck {
        uint64_t subtreeStamp = 0;
        uint64_t builds = 0;
        bool carries = false;
        bool known = false;
    };
    RiderCheck riders;

private:
    friend class Simulation;
    void LeaveSimulation();
    void ReadPose();

    Simulation* _simulation;  // null once the simulation is gone
    Handle<GameObject> _object;
    ObjectId _objectKey;
    BodyKind _kind;
    bool _trigger;
    bool _parked = false;
    int _group;
    int _mask;
    PhysicsMaterial _material;
    bool _smoothMeshEdges;
    glm::vec3 _offset;
    std::shared_ptr<const ShapeData> _shape;
    glm::vec3 _unitInertia{0.0f};  // inertia of the shape at 1 kg, about its principal axes
    std::unique_ptr<btRigidBody> _rigid;
    glm::vec3 _syncedPosition{0.0f};  // object pose at the last push or pull
    glm::quat _syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    uint64_t _syncedStamp = 0;  // the transform's change stamp when the pose was last read
    glm::vec3 _velocityBeforeStep{0.0f};
    float _drag = 0.0f;
};

}  // namespace engine::detail
