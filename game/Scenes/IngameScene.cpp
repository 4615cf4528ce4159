/*
 * Builds the in-game scene and wires its managers together. BuildIngameScene creates the world
 * first (camera, lane, boards, force references, opponent lanes, player), because the managers
 * take handles to those objects. It then adds the managers to one object in order of dependency,
 * each after the ones it refers to. The pointers it collects on the way go back to the caller,
 * which passes them to the scene's scope for registration. Most match objects stand under
 * "InGameArea", so they can be switched as one.
 */
#include "game/Scenes/IngameScene.h"

#include "game/AI/AIGenerator.h"
#include "game/AI/AIIngameNameFlagShower.h"
#include "game/AI/AIInitializer.h"
#include "game/Area/BallBackCollider.h"
#include "game/Board/AlternativeBoardManager.h"
#include "game/Board/BoardManager.h"
#include "game/Board/ForceReferenceManager.h"
#include "game/Board/NewWorldBroadcaster.h"
#include "game/Content/GameContent.h"
#include "game/Environment/EnvironmentManager.h"
#include "game/Event/IEventAggregator.h"
#include "game/FSM/GameFlow.h"
#include "game/Geometry/LaneGeometry.h"
#include "game/Geometry/SceneColors.h"
#include "game/IngameUtils/BallInitializer.h"
#include "game/IngameUtils/PlayerInitializer.h"
#include "game/InputUtils/InputProvider.h"
#include "game/LeagueSystem/RankSystem.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/LevelEndCompetitorWinManager.h"
#include "game/Managers/LosePanelManager.h"
#include "game/Matchmaking/SearchScreen.h"
#include "game/Obstacle/ObstacleManager.h"
#include "game/Player/BallSkinHandler.h"
#include "game/Player/CharacterDataContainer.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerBallInHandProvider.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerSkinHandler.h"
#include "game/Query/IQueryService.h"
#include "game/Save/ISaveSystem.h"
#include "game/Scenes/BallTemplates.h"
#include "game/Scenes/BoardTemplates.h"
#include "game/Scenes/CharacterTemplates.h"
#include "game/Scenes/EnvironmentTemplates.h"
#include "game/Scenes/LaneContent.h"
#include "game/Scenes/ObstacleTemplates.h"
#include "game/Scenes/PlayerProfileViews.h"
#include "game/Score/ScoreManager.h"
#include "game/Theme/Theme.h"

#include "engine/camera/Camera.h"
#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <fmt/format.h>

namespace game {
namespace {

using engine::ui::Layout;

// The number two is also built into the code below: index 0 goes left and any other index right,
// for lanes and labels alike, and SEARCH_POSITIONS holds two entries. Raising this alone would put
// a third opponent on top of the second.
constexpr int OPPONENT_COUNT = 2;
constexpr int LANE_LABEL_SORT_ORDER = 5;
const glm::vec3 CAMERA_POSITION{0.0f, 3.4f, -3.4f};
const glm::vec3 CAMERA_TARGET{0.0f, 0.4f, 7.5f};
// Where the opponents stand while the search screen shows them, in front of the camera.
const std::array<glm::vec3, 2> SEARCH_POSITIONS{glm::vec3(-0.8f, 0.0f, 1.5f), glm::vec3(0.8f, 0.0f, 1.5f)};

// Keeps what the scene's components point at alive.
class IngameContentHolder final : public engine::Component {
public:
    // BallSkinHandler is given the address of this template. It stands in a component so that it
    // lives with the scene; a local of BuildIngameScene would be gone when that function returns.
    engine::Prefab playerBallSkin;
};

// Deduces the handle's type from the argument. It takes a reference, so callers dereference their
// pointers first and those must already be set.
template <class T>
engine::Handle<T> HandleOf(T& target) {
    return engine::Handle<T>(&target);
}

// The scenery of each world brings its sky and its sun.
void BuildView(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateObject("MainCamera");
    camera.AddComponent<engine::Camera>().SetBackgroundColor(colors::SKY);
    camera.GetTransform().SetPosition(CAMERA_POSITION);
    // The position is set before this call because the direction to the target is worked out from
    // where the camera stands.
    camera.GetTransform().LookAt(CAMERA_TARGET);
}

// Makes one node per data point and pairs its handle with that point's force, in the order of the
// data. Positions are set in world space, so they do not shift with the parent. Without points the
// manager simply gets an empty list.
ForceReferenceManager& BuildForceReferences(engine::GameObject& parent, const ForceReferenceData& data) {
    engine::GameObject& root = parent.CreateChild("ForceReferences");
    std::vector<ForceReferencePoint> points;
    for (size_t i = 0; i < data.points.size(); ++i) {
        engine::GameObject& point = root.CreateChild(fmt::format("Point_{}", i));
        point.GetTransform().SetPosition(data.points[i].position);
        points.push_back({HandleOf(point), data.points[i].forceValue});
    }
    return root.AddComponent<ForceReferenceManager>(std::move(points));
}

// Plain pointers to components the scene owns, valid as long as their objects are.
struct PlayerParts {
    Player* player = nullptr;
    InputProvider* input = nullptr;
    BallSkinHandler* ballSkinHandler = nullptr;
};

// ballSkin: the look of the player's balls until a ball skin is equipped.
PlayerParts BuildPlayer(engine::GameObject& parent, const IngameTuning& tuning, BallBackCollider& backCollider,
                        engine::GameObject& managers, const engine::Prefab& ballSkin) {
    // The input component goes on the managers' object and not on the player, so it is not
    // switched off together with the player at the end of this function.
    auto& input = managers.AddComponent<InputProvider>();
    engine::GameObject& object = parent.CreateChild("Player");
    // Lane 0 is the player's; the opponents use -1 and 1 on either side of it.
    object.GetTransform().SetPosition(LaneGeometry::ThrowerPosition(tuning, 0));
    // The equipped character replaces the one below the skin node; the player's own animator
    // stands on the node, so it stays when the character goes.
    engine::GameObject& skinNode = object.CreateChild("Skin");
    auto& animator = skinNode.AddComponent<engine::Animator>();
    AddCharacterReactions(animator);
    const CharacterParts character = BuildCharacter(skinNode, PlayerLook(), tuning);
    engine::GameObject& ballPosition = object.CreateChild("BallInitialPos");
    // The ball's radius as height makes a ball centred here rest on the ground, at the same
    // waiting distance as the opponents' spawn point.
    ballPosition.GetTransform().SetLocalPosition({0.0f, tuning.ball.radius, tuning.lane.ballWaitDistance});

    auto& hand = object.AddComponent<PlayerBallInHandProvider>();
    // The handler starts with the data container of the character just built, the one to be
    // replaced when another skin is equipped.
    auto& skinHandler = object.AddComponent<PlayerSkinHandler>(HandleOf(skinNode), HandleOf(*character.data));
    // Passes on the address of the caller's template, so ballSkin must refer to an object that
    // outlives the player and never to a temporary.
    auto& ballSkinHandler = object.AddComponent<BallSkinHandler>(&ballSkin);
    // This is the skin node's animator, not character.animator: the latter belongs to the model
    // and goes away with it when the skin changes, which would leave the controller with a dead
    // handle.
    auto& controller = object.AddComponent<PlayerController>(
        HandleOf(input), HandleOf(backCollider), HandleOf(ballPosition), HandleOf(animator), HandleOf(hand));
    // Player comes last because it ties together the controller, hand and skin handler added
    // above.
    auto& player = object.AddComponent<Player>(HandleOf(controller), HandleOf(hand), HandleOf(skinHandler));
    player.CompetitorName = "You";
    // The player's set-up activates it, before the first main menu.
    object.SetActive(false);
    return {&player, &input, &ballSkinHandler};
}

// The list follows the lane index, the same order as the opponent lanes and templates, so entry 0
// is the left opponent's label.
std::vector<AIIngameNameFlagShowerData> BuildLaneLabels(engine::Scene& scene) {
    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "LaneLabelCanvas", LANE_LABEL_SORT_ORDER);
    std::vector<AIIngameNameFlagShowerData> labels;
    for (int lane = 0; lane < OPPONENT_COUNT; ++lane) {
        // Each label is laid out around x, with the flag 120 to its left and the name 40 to its
        // right. For lane 0, x is -330, which centres the flag at -450 and the name at -290; for
        // lane 1 they are at 210 and 370.
        const float x = lane == 0 ? -330.0f : 330.0f;
        engine::Image& flag = engine::ui::MakeImage(canvas, fmt::format("LaneFlag_{}", lane),
                                                    Layout::Centered({60, 40}, {x - 120.0f, 380.0f}), glm::vec4(1.0f));
        engine::Text& name = engine::ui::MakeText(canvas, fmt::format("LaneName_{}", lane),
                                                  Layout::Centered({320, 60}, {x + 40.0f, 380.0f}), "",
                                                  engine::ui::TextStyle().WithSize(theme::TEXT_CAPTION));
        // The name is still an empty text at this point; the handles let AIIngameNameFlagShower
        // fill in both parts.
        labels.push_back({HandleOf(name), HandleOf(flag)});
    }
    return labels;
}

}  // namespace

// The order of the steps matters throughout: handles are made from live objects, so whatever a
// manager refers to has to be created above it. The ticket pointer and other data come from
// content, which must outlive the scene.
IngameSceneComponents BuildIngameScene(engine::Scene& scene, const GameContent& content) {
    const IngameTuning& tuning = content.tuning;
    IngameSceneComponents result;
    BuildView(scene);

    engine::GameObject& managers = scene.CreateObject("IngameManagers");
    auto& holder = managers.AddComponent<IngameContentHolder>();
    // Filled before BuildPlayer is called below, which passes the address of this member on to the
    // ball skin handler.
    holder.playerBallSkin = MakeDefaultBallSkin(tuning);

    // Outside the in-game area: the world stays around the search screen and the shop.
    engine::GameObject& environmentParent = scene.CreateObject("EnvironmentParent");
    engine::GameObject& inGameArea = scene.CreateObject("InGameArea");
    BallBackCollider& backCollider = BuildLaneContent(inGameArea, tuning);
    engine::GameObject& obstacleParent = inGameArea.CreateChild("ObstacleParent");
    engine::GameObject& boardParent = inGameArea.CreateChild("BoardParent");
    // Outside the normal board's parent: switching the alternate board in never hides a bonus board.
    engine::GameObject& bonusBoardParent = inGameArea.CreateChild("BonusBoardParent");
    engine::GameObject& alternateBoardParent = inGameArea.CreateChild("AlternateBoardParent");
    engine::GameObject& alternateBoard = alternateBoardParent.CreateChild("AlternateBoard");
    alternateBoard.GetTransform().SetPosition(LaneGeometry::BoardPosition(tuning));
    // Built once and used for both copies of the alternate board, the playable one and the one in
    // the showroom. Both copies must therefore be given this same tuning and board data, as the
    // meshes were made from them.
    const BoardMeshes alternateMeshes = BoardGeometry::BuildMeshes(tuning, content.alternateBoard);
    BuildBoardContent(alternateBoard, tuning, content.alternateBoard, alternateMeshes);
    // Only the parent is switched off. The board itself stays active, so activating the parent is
    // enough to show it.
    alternateBoardParent.SetActive(false);

    // The alternate board on show while the player looks at buying it.
    engine::GameObject& showroom = scene.CreateObject("AlternateBoardShowroom");
    // The showroom is a root object outside "InGameArea", so it can be on show while the match's
    // area is switched off. It uses the same board position, so the board appears where it would
    // stand in a match.
    engine::GameObject& showroomBoard = showroom.CreateChild("ShowroomBoard");
    showroomBoard.GetTransform().SetPosition(LaneGeometry::BoardPosition(tuning));
    BuildBoardContent(showroomBoard, tuning, content.alternateBoard, alternateMeshes);
    showroom.SetActive(false);

    result.forceReferenceManager = &BuildForceReferences(inGameArea, content.forceReferences);

    std::vector<engine::Handle<engine::GameObject>> spawnPoints;
    engine::GameObject& lanes = inGameArea.CreateChild("OpponentLanes");
    for (int index = 0; index < OPPONENT_COUNT; ++index) {
        engine::GameObject& spawn = lanes.CreateChild(fmt::format("Lane_{}", index));
        // Index 0 stands in lane -1 and index 1 in lane 1, with the player in between. The handles
        // are stored in the same order, which pairs each spawn point with the label of the same
        // index.
        spawn.GetTransform().SetPosition(LaneGeometry::ThrowerPosition(tuning, index == 0 ? -1 : 1));
        spawnPoints.push_back(HandleOf(spawn));
    }

    // Needs the back collider and the managers' object from above, and the ball template already
    // in the holder.
    const PlayerParts player = BuildPlayer(inGameArea, tuning, backCollider, managers, holder.playerBallSkin);
    result.player = player.player;

    result.scoreManager = &managers.AddComponent<ScoreManager>();
    // Added ahead of the alternate board's manager and the AI initializer, which both take a
    // handle to it.
    result.boardManager = &managers.AddComponent<BoardManager>(content.boards, HandleOf(boardParent),
                                                               HandleOf(inGameArea), HandleOf(bonusBoardParent),
                                                               HandleOf(alternateBoardParent));
    // Five of these settings are handles to plain game objects. Setting them by name keeps two of
    // them from being swapped, which the compiler would not notice in a list of arguments.
    AlternativeBoardManager::Settings alternate;
    alternate.boardParent = HandleOf(boardParent);
    alternate.alternateBoardParent = HandleOf(alternateBoardParent);
    alternate.ingameParent = HandleOf(inGameArea);
    alternate.alternateBoardShowroomParent = HandleOf(showroom);
    alternate.alternateBoard = HandleOf(alternateBoard);
    alternate.boardManager = HandleOf(*result.boardManager);
    // Pairs the ticket currency with the price from the content. The currency is a raw pointer
    // into the content and is not owned here.
    alternate.costData = {content.tickets.get(), content.alternateBoardPrice};
    managers.AddComponent<AlternativeBoardManager>(std::move(alternate));
    managers.AddComponent<NewWorldBroadcaster>();
    // Live assets of this launch: their counters start from the files' values.
    managers.AddComponent<EnvironmentManager>(MakeEnvironments(content.sceneries), HandleOf(environmentParent));
    managers.AddComponent<ObstacleManager>(MakeObstacleData(content.obstacles), HandleOf(obstacleParent));

    // Comes before the player's and the opponents' initializers because both are given this one
    // component, so all balls start from the same template.
    result.ballInitializer = &managers.AddComponent<BallInitializer>(MakeBallTemplate(tuning));
    result.playerInitializer = &managers.AddComponent<PlayerInitializer>(
        HandleOf(*player.player), HandleOf(*result.ballInitializer), HandleOf(*player.ballSkinHandler));

    // One template per opponent, in lane order: index 0 gets the red look with the cone, index 1
    // the green one.
    std::vector<engine::ComponentPrefab<AI>> opponents;
    for (int index = 0; index < OPPONENT_COUNT; ++index)
        opponents.push_back(MakeOpponentTemplate(OpponentLook(index), tuning));
    result.aiGenerator = &managers.AddComponent<AIGenerator>(std::move(opponents));
    // The spawn points are moved into the initializer, so the local list must not be used after
    // this line.
    result.aiInitializer = &managers.AddComponent<AIInitializer>(HandleOf(*result.boardManager),
                                                                 HandleOf(*result.ballInitializer),
                                                                 HandleOf(*result.aiGenerator), std::move(spawnPoints));
    // From here on, the managers that deal with the whole field of competitors take both
    // initializers, one for the player and one for the opponents.
    managers.AddComponent<LevelEndCompetitorWinManager>(HandleOf(*result.playerInitializer),
                                                        HandleOf(*result.aiInitializer));
    managers.AddComponent<LosePanelManager>(HandleOf(*result.playerInitializer), HandleOf(*result.aiInitializer));
    managers.AddComponent<AIIngameNameFlagShower>(HandleOf(*result.aiInitializer), BuildLaneLabels(scene));
    // The player's label is tied to the player's object itself, while the opponents' labels go
    // through the AI initializer, as opponents are made from templates later.
    BuildPlayerMatchLabel(scene, HandleOf(result.player->GetGameObject()));
    result.gameManager = &managers.AddComponent<GameManager>(HandleOf(*result.playerInitializer),
                                                             HandleOf(*result.aiInitializer));

    // Receives the same generator the AI initializer uses, so the search screen and the match draw
    // on one source of opponents.
    BuildSearchScreen(scene, HandleOf(*result.aiGenerator), SEARCH_POSITIONS);
    return result;
}

}  // namespace game
