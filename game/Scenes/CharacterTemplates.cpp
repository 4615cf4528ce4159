#include "game/Scenes/CharacterTemplates.h"

#include "game/AI/AI.h"
#include "game/AI/AIBallInHandProvider.h"
#include "game/AI/AIStateContext.h"
#include "game/Event/IEventAggregator.h"
#include "game/Player/CharacterDataContainer.h"

#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace game {
namespace {

const glm::vec4 STRIKE_GLOW{1.0f, 0.55f, 0.1f, 0.6f};

engine::GameObject& AddPart(engine::GameObject& parent, const char* name, const engine::MeshShape& shape,
                            const glm::vec4& color, const glm::vec3& position) {
    engine::GameObject& part = parent.CreateChild(name);
    part.GetTransform().SetLocalPosition(position);
    part.AddComponent<engine::MeshRenderer>(shape, color);
    return part;
}

void AddReactions(engine::Animator& animator) {
    animator.SetReaction("Throw", {0.35f, 0.05f, {25.0f, 0.0f, 0.0f}});
    animator.SetReaction("Win", {1.2f, 0.25f, {0.0f, 0.0f, 12.0f}});
    animator.SetReaction("Lose", {1.0f, -0.1f, {-20.0f, 0.0f, 0.0f}});
    animator.SetReaction("Idle", {0.3f, 0.02f, {0.0f, 0.0f, 0.0f}});
    animator.SetReaction("Matchmaking", {0.6f, 0.08f, {0.0f, 15.0f, 0.0f}});
}

}  // namespace

CharacterLook PlayerLook() {
    return {{0.15f, 0.45f, 0.9f, 1.0f}, {0.96f, 0.8f, 0.66f, 1.0f}, {0.1f, 0.3f, 0.7f, 1.0f}, 1.0f, false};
}

CharacterLook OpponentLook(int index) {
    if (index % 2 == 0)
        return {{0.85f, 0.2f, 0.2f, 1.0f}, {0.8f, 0.6f, 0.45f, 1.0f}, {0.55f, 0.1f, 0.1f, 1.0f}, 1.08f, true};
    return {{0.25f, 0.7f, 0.3f, 1.0f}, {0.55f, 0.4f, 0.3f, 1.0f}, {0.9f, 0.85f, 0.2f, 1.0f}, 0.92f, false};
}

CharacterParts BuildCharacter(engine::GameObject& parent, const CharacterLook& look, const IngameTuning& tuning) {
    CharacterParts parts;
    engine::GameObject& model = parent.CreateChild("Character");
    model.GetTransform().SetLocalScale(glm::vec3(look.heightScale));
    parts.model = &model;

    AddPart(model, "Body", engine::MeshShape::Capsule(0.25f, 1.1f), look.body, {0.0f, 0.8f, 0.0f});
    AddPart(model, "Head", engine::MeshShape::Sphere(0.19f), look.head, {0.0f, 1.55f, 0.0f});
    if (look.wearsHat) AddPart(model, "Hat", engine::MeshShape::Cone(0.2f, 0.3f), look.limbs, {0.0f, 1.85f, 0.0f});
    AddPart(model, "LeftArm", engine::MeshShape::Capsule(0.07f, 0.6f), look.limbs, {-0.33f, 1.0f, 0.0f});
    engine::GameObject& arm = AddPart(model, "RightArm", engine::MeshShape::Capsule(0.07f, 0.6f), look.limbs,
                                      {0.33f, 1.0f, 0.0f});

    parts.ballInHand = &arm.CreateChild("BallInHand");
    parts.ballInHand->GetTransform().SetLocalPosition({0.0f, -0.3f - tuning.ball.radius, 0.1f});
    parts.strikeEffect = &parts.ballInHand->CreateChild("StrikeEffect");
    parts.strikeEffect->AddComponent<engine::MeshRenderer>(engine::MeshShape::Sphere(tuning.ball.radius * 1.3f),
                                                           STRIKE_GLOW);
    parts.strikeEffect->AddComponent<engine::ParticleBurst>();
    parts.strikeEffect->SetActive(false);

    parts.animator = &model.AddComponent<engine::Animator>();
    AddReactions(*parts.animator);
    parts.data = &model.AddComponent<CharacterDataContainer>(engine::Handle<engine::Animator>(parts.animator),
                                                             engine::Handle<engine::GameObject>(parts.ballInHand),
                                                             engine::Handle<engine::GameObject>(parts.strikeEffect));
    return parts;
}

engine::ComponentPrefab<AI> MakeOpponentTemplate(const CharacterLook& look, const IngameTuning& tuning) {
    return {{"Opponent", [look, tuning](engine::GameObject& root) {
                 const CharacterParts character = BuildCharacter(root, look, tuning);
                 engine::GameObject& spawn = root.CreateChild("BallSpawnPoint");
                 spawn.GetTransform().SetLocalPosition({0.0f, tuning.ball.radius, tuning.lane.ballWaitDistance});
                 auto& context = root.AddComponent<AIStateContext>();
                 auto& hand = root.AddComponent<AIBallInHandProvider>();
                 AI::TemplateParts parts;
                 parts.stateContext = engine::Handle<AIStateContext>(&context);
                 parts.ballSpawnPoint = engine::Handle<engine::GameObject>(&spawn);
                 parts.characterDataContainer = engine::Handle<CharacterDataContainer>(character.data);
                 parts.ballInHandProvider = engine::Handle<AIBallInHandProvider>(&hand);
                 root.AddComponent<AI>(parts);
             }}};
}

}  // namespace game
