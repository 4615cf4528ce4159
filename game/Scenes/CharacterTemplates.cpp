/*
 * Assembles figures from primitive meshes and wraps them as templates. BuildCharacter is the core:
 * under one scaled node it hangs the body, head, headwear and arms, then adds the animator and the
 * data container that gives gameplay code access to them. The skin template runs it alone, while
 * the opponent template puts the AI's components around the result. Both templates capture the
 * look and the tuning by value, so they can be instantiated after the caller's arguments are gone.
 */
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

#include <cmath>

namespace game {
namespace {

const glm::vec4 STRIKE_GLOW{1.0f, 0.55f, 0.1f, 0.6f};

// The position is local to the parent, so a part follows its parent's scale. The returned object
// lets the caller hang further nodes on the part, as the right arm does for the ball.
engine::GameObject& AddPart(engine::GameObject& parent, const char* name, const engine::MeshShape& shape,
                            const glm::vec4& color, const glm::vec3& position) {
    engine::GameObject& part = parent.CreateChild(name);
    part.GetTransform().SetLocalPosition(position);
    part.AddComponent<engine::MeshRenderer>(shape, color);
    return part;
}

// Where the head ends, for the headwear above it.
float AddBodyAndHead(engine::GameObject& model, const CharacterLook& look) {
    if (look.shape == BodyShape::Robot) {
        AddPart(model, "Body", engine::MeshShape::Box({0.5f * look.build, 0.9f, 0.34f}), look.body, {0.0f, 0.8f, 0.0f});
        AddPart(model, "Head", engine::MeshShape::Box(glm::vec3(0.32f)), look.head, {0.0f, 1.52f, 0.0f});
        // Centre 1.52 plus half the 0.32 cube.
        return 1.68f;
    }
    AddPart(model, "Body", engine::MeshShape::Capsule(0.25f * look.build, 1.1f), look.body, {0.0f, 0.8f, 0.0f});
    AddPart(model, "Head", engine::MeshShape::Sphere(0.19f), look.head, {0.0f, 1.55f, 0.0f});
    // Centre 1.55 plus the sphere's radius 0.19.
    return 1.74f;
}

// Heights are offsets from headTop, so one set of numbers fits both the box head (1.68) and the
// round one (1.74). The headwear borrows the limbs' colour and, being a child of the model, grows
// with its height scale.
void AddHeadwear(engine::GameObject& model, const CharacterLook& look, float headTop) {
    const glm::vec4& colour = look.limbs;
    switch (look.headwear) {
        case Headwear::None:
            break;
        case Headwear::Cone:
            AddPart(model, "Hat", engine::MeshShape::Cone(0.2f, 0.3f), colour, {0.0f, headTop + 0.11f, 0.0f});
            break;
        case Headwear::TopHat:
            // The brim sits 0.02 below the head's top. The 0.32 tall hat is centred 0.14 above it,
            // so its lower end falls at the same -0.02 and no gap shows between the two.
            AddPart(model, "HatBrim", engine::MeshShape::Cylinder(0.27f, 0.03f), colour, {0.0f, headTop - 0.02f, 0.0f});
            AddPart(model, "Hat", engine::MeshShape::Cylinder(0.16f, 0.32f), colour, {0.0f, headTop + 0.14f, 0.0f});
            break;
        case Headwear::Crown:
            AddPart(model, "Crown", engine::MeshShape::Torus(0.15f, 0.04f), colour, {0.0f, headTop - 0.03f, 0.0f});
            for (int i = 0; i < 5; ++i) {
                // Five points, 72 degrees apart, on the ring's own radius of 0.15. Point 0 lands
                // at x 0, z 0.15, the front of the head; point 1 at about x 0.143, z 0.046.
                // Changing the number of points means changing the angle too.
                const float angle = glm::radians(72.0f * static_cast<float>(i));
                AddPart(model, "CrownPoint", engine::MeshShape::Cone(0.045f, 0.12f), colour,
                        {0.15f * std::sin(angle), headTop + 0.06f, 0.15f * std::cos(angle)});
            }
            break;
        case Headwear::Antenna:
            AddPart(model, "Antenna", engine::MeshShape::Cylinder(0.015f, 0.22f), colour, {0.0f, headTop + 0.1f, 0.0f});
            AddPart(model, "AntennaTip", engine::MeshShape::Sphere(0.05f), colour, {0.0f, headTop + 0.23f, 0.0f});
            break;
        case Headwear::Band:
            AddPart(model, "Band", engine::MeshShape::Torus(0.19f, 0.035f), colour, {0.0f, headTop - 0.12f, 0.0f});
            break;
    }
}

}  // namespace

// Reactions are looked up by name, so these strings have to match the ones used to trigger them.
// BuildCharacter calls this for the animator on the model and the in-game scene calls it for a
// second one on the player's skin node, which keeps both answering to the same names.
void AddCharacterReactions(engine::Animator& animator) {
    animator.SetReaction("Throw", {0.35f, 0.05f, {25.0f, 0.0f, 0.0f}});
    animator.SetReaction("Win", {1.2f, 0.25f, {0.0f, 0.0f, 12.0f}});
    animator.SetReaction("Lose", {1.0f, -0.1f, {-20.0f, 0.0f, 0.0f}});
    animator.SetReaction("Idle", {0.3f, 0.02f, {0.0f, 0.0f, 0.0f}});
    animator.SetReaction("Matchmaking", {0.6f, 0.08f, {0.0f, 15.0f, 0.0f}});
}

// The values fill CharacterLook by position. The first three are colours of the same type, so
// reordering those fields would still compile and swap the colours.
CharacterLook PlayerLook() {
    return {{0.15f, 0.45f, 0.9f, 1.0f}, {0.96f, 0.8f, 0.66f, 1.0f}, {0.1f, 0.3f, 0.7f, 1.0f}, 1.0f, Headwear::None};
}

// Only the parity of the index counts: 0 gives the red look with a cone, 1 the green one without
// headwear, and 2 is the red one again. No index is out of range.
CharacterLook OpponentLook(int index) {
    if (index % 2 == 0)
        return {{0.85f, 0.2f, 0.2f, 1.0f}, {0.8f, 0.6f, 0.45f, 1.0f}, {0.55f, 0.1f, 0.1f, 1.0f}, 1.08f, Headwear::Cone};
    return {{0.25f, 0.7f, 0.3f, 1.0f}, {0.55f, 0.4f, 0.3f, 1.0f}, {0.9f, 0.85f, 0.2f, 1.0f}, 0.92f, Headwear::None};
}

CharacterParts BuildCharacter(engine::GameObject& parent, const CharacterLook& look, const IngameTuning& tuning) {
    CharacterParts parts;
    engine::GameObject& model = parent.CreateChild("Character");
    // The scale sits on the model node, so it stretches everything hung below it, the ball
    // position and the strike effect included.
    model.GetTransform().SetLocalScale(glm::vec3(look.heightScale));
    parts.model = &model;

    // The inner call runs first and builds the body and head; the head height it returns then
    // places the headwear.
    AddHeadwear(model, look, AddBodyAndHead(model, look));
    // The arms stand beside the body whatever its width.
    const float shoulder = 0.33f + 0.25f * (look.build - 1.0f);
    // The body's half width is 0.25 times build, so the shoulder distance stays 0.08 outside it
    // for each build. At build 1.0 the shoulder is at 0.33, the body ends at 0.25 and the arm's
    // radius is 0.07, which leaves 0.01 between them. The arm thickens with build too, so above
    // about 1.14 it starts to reach into the body.
    const engine::MeshShape arm = engine::MeshShape::Capsule(0.07f * look.build, 0.6f);
    AddPart(model, "LeftArm", arm, look.limbs, {-shoulder, 1.0f, 0.0f});
    engine::GameObject& rightArm = AddPart(model, "RightArm", arm, look.limbs, {shoulder, 1.0f, 0.0f});

    parts.ballInHand = &rightArm.CreateChild("BallInHand");
    // Minus 0.3 is half the arm's 0.6 length, the lower end of the arm. Going down by the ball's
    // radius as well puts the ball's top there instead of its centre.
    parts.ballInHand->GetTransform().SetLocalPosition({0.0f, -0.3f - tuning.ball.radius, 0.1f});
    parts.strikeEffect = &parts.ballInHand->CreateChild("StrikeEffect");
    // The glow is 1.3 times the ball's radius, so it encloses a ball at the same spot. As a child
    // of the ball node it moves along with the hand.
    parts.strikeEffect->AddComponent<engine::MeshRenderer>(engine::MeshShape::Sphere(tuning.ball.radius * 1.3f),
                                                           STRIKE_GLOW);
    parts.strikeEffect->AddComponent<engine::ParticleBurst>();
    parts.strikeEffect->SetActive(false);

    parts.animator = &model.AddComponent<engine::Animator>();
    AddCharacterReactions(*parts.animator);
    // The container takes handles to the animator, the ball node and the strike effect, so it is
    // added once all three exist.
    parts.data = &model.AddComponent<CharacterDataContainer>(engine::Handle<engine::Animator>(parts.animator),
                                                             engine::Handle<engine::GameObject>(parts.ballInHand),
                                                             engine::Handle<engine::GameObject>(parts.strikeEffect));
    return parts;
}

engine::Prefab MakeCharacterSkinTemplate(std::string name, const CharacterLook& look, const IngameTuning& tuning) {
    return {std::move(name), [look, tuning](engine::GameObject& root) { BuildCharacter(root, look, tuning); }};
}

engine::ComponentPrefab<AI> MakeOpponentTemplate(const CharacterLook& look, const IngameTuning& tuning) {
    return {{"Opponent", [look, tuning](engine::GameObject& root) {
                 // The character comes first because its data container is one of the parts handed
                 // to the AI below.
                 const CharacterParts character = BuildCharacter(root, look, tuning);
                 engine::GameObject& spawn = root.CreateChild("BallSpawnPoint");
                 // At the height of the ball's radius, a ball centred here rests on the root's
                 // ground level. The player's "BallInitialPos" uses the same offset, so both kinds
                 // of competitor get their ball at the same distance.
                 spawn.GetTransform().SetLocalPosition({0.0f, tuning.ball.radius, tuning.lane.ballWaitDistance});
                 auto& context = root.AddComponent<AIStateContext>();
                 auto& hand = root.AddComponent<AIBallInHandProvider>();
                 AI::TemplateParts parts;
                 parts.stateContext = engine::Handle<AIStateContext>(&context);
                 parts.ballSpawnPoint = engine::Handle<engine::GameObject>(&spawn);
                 parts.characterDataContainer = engine::Handle<CharacterDataContainer>(character.data);
                 parts.ballInHandProvider = engine::Handle<AIBallInHandProvider>(&hand);
                 // The AI is added last because it receives the filled parts, whose handles point
                 // at components and nodes created above.
                 root.AddComponent<AI>(parts);
             }}};
}

}  // namespace game
