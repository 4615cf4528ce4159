#include "game/Scenes/BallTemplates.h"

#include "game/Ball/Ball.h"
#include "game/Ball/BallLifeTimeTrapHandler.h"
#include "game/Ball/TrapHandler.h"
#include "game/Inventory/InventoryItemsContainerSO.h"

#include "engine/di/Container.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

const glm::vec4 STRIKE_GLOW{1.0f, 0.55f, 0.1f, 0.6f};
const glm::vec4 DEFAULT_BALL{0.9f, 0.15f, 0.2f, 1.0f};

struct SkinColor {
    const char* name;
    glm::vec4 color;
};

const SkinColor SKINS[] = {
    {"BallSkin_Blue", {0.2f, 0.4f, 0.95f, 1.0f}},    {"BallSkin_Green", {0.2f, 0.8f, 0.3f, 1.0f}},
    {"BallSkin_Purple", {0.6f, 0.25f, 0.85f, 1.0f}}, {"BallSkin_Yellow", {0.98f, 0.85f, 0.2f, 1.0f}},
    {"BallSkin_White", {0.95f, 0.95f, 0.95f, 1.0f}},
};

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
                 body.SetContinuousCollision(true);

                 engine::GameObject& strike = object.CreateChild("StrikeEffect");
                 strike.AddComponent<engine::MeshRenderer>(engine::MeshShape::Sphere(ball.radius * 1.3f), STRIKE_GLOW);
                 engine::ParticleBurstSettings sparks;
                 sparks.count = 16;
                 sparks.color = STRIKE_GLOW;
                 sparks.size = 0.06f;
                 strike.AddComponent<engine::ParticleBurst>(sparks);
                 strike.SetActive(false);

                 object.AddComponent<TrapHandler>();
                 object.AddComponent<BallLifeTimeTrapHandler>();
                 object.AddComponent<Ball>(engine::Handle<engine::GameObject>(&strike));
             }}};
}

engine::Prefab MakeBallSkin(std::string name, const glm::vec4& color, float radius) {
    return {std::move(name), [color, radius](engine::GameObject& object) {
                object.AddComponent<engine::MeshRenderer>(engine::MeshShape::Sphere(radius), color);
            }};
}

engine::Prefab MakeDefaultBallSkin(const IngameTuning& tuning) {
    return MakeBallSkin("BallSkin_Default", DEFAULT_BALL, tuning.ball.radius);
}

std::shared_ptr<InventoryItemsContainerSO> MakeInventoryItems(const IngameTuning& tuning) {
    auto items = std::make_shared<InventoryItemsContainerSO>();
    for (const SkinColor& skin : SKINS)
        items->ballSkins.push_back({skin.name, MakeBallSkin(skin.name, skin.color, tuning.ball.radius)});
    return items;
}

}  // namespace game
