/*
 * Describes balls as prefabs, each a name with a function that fills in a new GameObject. The
 * physical ball and its look are separate: the template adds collider, body, behaviour and strike
 * effect, while a skin adds only meshes. The functions hold copies of the values they need, so the
 * tuning and look passed in may be gone by the time an object is built.
 */
#include "game/Scenes/BallTemplates.h"

#include "game/Ball/Ball.h"
#include "game/Ball/BallLifeTimeTrapHandler.h"
#include "game/Ball/TrapHandler.h"

#include "engine/di/Container.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

// Shared by the glow sphere and the sparks, so that the strike effect has one colour.
const glm::vec4 STRIKE_GLOW{1.0f, 0.55f, 0.1f, 0.6f};
const BallSkinLook DEFAULT_BALL{{0.9f, 0.15f, 0.2f, 1.0f}, glm::vec4(1.0f), BallPattern::Solid};

// A mark is a child placed in the ball's local space and has only a renderer, so it adds nothing
// to the ball's collision shape.
engine::GameObject& AddMark(engine::GameObject& ball, const engine::MeshShape& shape, const glm::vec4& colour,
                            const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f)) {
    engine::GameObject& mark = ball.CreateChild("Mark");
    mark.GetTransform().SetLocalPosition(position);
    mark.GetTransform().SetLocalEulerAngles(eulerDegrees);
    mark.AddComponent<engine::MeshRenderer>(shape, colour);
    return mark;
}

// The marks sit on the surface and roll with the ball.
void AddPattern(engine::GameObject& ball, const BallSkinLook& look, float radius) {
    switch (look.pattern) {
        case BallPattern::Solid:
            break;
        case BallPattern::Stripe:
            AddMark(ball, engine::MeshShape::Torus(radius * 0.93f, radius * 0.16f), look.accent, glm::vec3(0.0f));
            break;
        case BallPattern::Rings:
            AddMark(ball, engine::MeshShape::Torus(radius * 0.95f, radius * 0.09f), look.accent, glm::vec3(0.0f));
            // The same ring turned by 90 degrees about x, so that the two cross.
            AddMark(ball, engine::MeshShape::Torus(radius * 0.95f, radius * 0.09f), look.accent, glm::vec3(0.0f),
                    {90.0f, 0.0f, 0.0f});
            break;
        case BallPattern::Dots: {
            // Unit vectors, so the factor below is the distance from the centre. A dot centred at
            // 0.8 of the radius with a size of 0.3 reaches 1.1, standing out by a tenth.
            const glm::vec3 directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
            for (const glm::vec3& direction : directions)
                AddMark(ball, engine::MeshShape::Sphere(radius * 0.3f), look.accent, direction * (radius * 0.8f));
            break;
        }
        case BallPattern::Spot:
            // Reaches 0.6 + 0.5 = 1.1 of the radius, as far out as the dots, but as one larger cap
            // on +z.
            AddMark(ball, engine::MeshShape::Sphere(radius * 0.5f), look.accent, {0.0f, 0.0f, radius * 0.6f});
            break;
    }
}

}  // namespace

engine::ComponentPrefab<Ball> MakeBallTemplate(const IngameTuning& tuning) {
    const BallTuning ball = tuning.ball;
    return {{"Ball", [ball](engine::GameObject& object) {
                 object.AddComponent<engine::SphereCollider>(ball.radius).SetMaterial(ball.material);
                 auto& body = object.AddComponent<engine::Rigidbody>();
                 body.SetMass(ball.mass);
                 body.SetLinearDamping(ball.linearDamping);
                 body.SetAngularDamping(ball.angularDamping);
                 body.SetDrag(ball.drag);
                 // Keeps a fast ball from passing through thin geometry between two physics steps.
                 body.SetContinuousCollision(true);

                 engine::GameObject& strike = object.CreateChild("StrikeEffect");
                 // At 1.3 times the radius the glow encloses the ball and also its dots or spot,
                 // which reach 1.1.
                 strike.AddComponent<engine::MeshRenderer>(engine::MeshShape::Sphere(ball.radius * 1.3f), STRIKE_GLOW);
                 engine::ParticleBurstSettings sparks;
                 sparks.count = 16;
                 sparks.color = STRIKE_GLOW;
                 sparks.size = 0.06f;
                 strike.AddComponent<engine::ParticleBurst>(sparks);
                 strike.SetActive(false);

                 object.AddComponent<TrapHandler>();
                 object.AddComponent<BallLifeTimeTrapHandler>();
                 // Comes after the strike child is made, because Ball takes its handle on
                 // construction.
                 object.AddComponent<Ball>(engine::Handle<engine::GameObject>(&strike));
             }}};
}

engine::Prefab MakeBallSkin(std::string name, const BallSkinLook& look, float radius) {
    return {std::move(name), [look, radius](engine::GameObject& object) {
                object.AddComponent<engine::MeshRenderer>(engine::MeshShape::Sphere(radius), look.base);
                AddPattern(object, look, radius);
            }};
}

engine::Prefab MakeDefaultBallSkin(const IngameTuning& tuning) {
    // Uses the same tuned radius as the collider in MakeBallTemplate, so look and physics agree in
    // size.
    return MakeBallSkin("BallSkin_Default", DEFAULT_BALL, tuning.ball.radius);
}

}  // namespace game
