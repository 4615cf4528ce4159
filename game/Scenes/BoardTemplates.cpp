/*
 * Builds a board's objects from its data and makes them playable. The geometry comes first and
 * returns the objects it made; behaviour is then attached to them, and value labels are added
 * last. Components are linked by handles, from trigger point to area to highlighter, so each chain
 * is created from its far end. A template builds its meshes on first use and shares them among the
 * boards it makes later.
 */
#include "game/Scenes/BoardTemplates.h"

#include "game/Area/BallArea.h"
#include "game/Area/BallAreaHighlighter.h"
#include "game/Area/BallFallCollider.h"
#include "game/Area/BallPoint.h"
#include "game/Area/Ground.h"
#include "game/Area/RingAreaColllisionChecker.h"
#include "game/Board/BoardScorePointsContainer.h"
#include "game/Geometry/BoardGeometry.h"
#include "game/Theme/Theme.h"

#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <memory>
#include <optional>
#include <string>

namespace game {
namespace {

// Beneath every panel of the interface.
constexpr int VALUE_LABEL_SORT_ORDER = -10;
const glm::vec2 VALUE_LABEL_SIZE{140.0f, 60.0f};
// Down the slope from a hole's centre, past its rim, in metres.
constexpr float LABEL_GAP_BELOW_RIM = 0.2f;

// What every hole and collectible pays, written beside it on the screen.
void AddValueLabel(engine::Canvas& canvas, engine::GameObject& anchorPoint, int32_t value) {
    // The number is turned into text once, so the label shows the value the board was built with.
    // The label belongs to the canvas and is tied to its point only by the anchor's handle.
    engine::Text& label = engine::ui::MakeText(
        canvas, anchorPoint.Name() + "Label", engine::ui::Layout::Centered(VALUE_LABEL_SIZE), std::to_string(value),
        engine::ui::TextStyle().WithSize(theme::TEXT_CAPTION).WithColour(theme::TEXT));
    label.GetGameObject().AddComponent<engine::ScreenAnchor>(anchorPoint.GetHandle());
}

void AddValueLabels(engine::GameObject& root, const IngameTuning& tuning, const BoardObjects& objects) {
    engine::Canvas& canvas = engine::ui::MakeCanvas(root, "ValueLabels", VALUE_LABEL_SORT_ORDER);
    for (const HoleObjects& hole : objects.holes) {
        // The hole's root lies on the slope with +z pointing up it.
        engine::GameObject& point = hole.root->CreateChild("LabelPoint");
        // The gap counts from the rim, so the radius is added first: a hole radius of 0.1 puts the
        // point 0.3 below the centre. The minus sign points it down the slope.
        point.GetTransform().SetLocalPosition({0.0f, 0.0f, -(tuning.board.holeRadius + LABEL_GAP_BELOW_RIM)});
        AddValueLabel(canvas, point, hole.layout.value);
    }
    // A coin's label is anchored to its visual directly, without an offset point.
    for (const CoinObjects& coin : objects.coins) AddValueLabel(canvas, *coin.visual, coin.layout.value);
}

}  // namespace

void BuildBoardContent(engine::GameObject& root, const IngameTuning& tuning, const BoardData& board,
                       const BoardMeshes& meshes) {
    const BoardObjects objects = BoardGeometry::Build(root, tuning, board, meshes);
    objects.surface->AddComponent<Ground>();

    // Collects the holes' points in layout order for the container on the root; coin points are
    // not part of it.
    std::vector<engine::Handle<BallPoint>> scorePoints;
    for (const HoleObjects& hole : objects.holes) {
        hole.cup->AddComponent<RingAreaColllisionChecker>();
        // The order of these three matters: the area takes the highlighter's handle, and the point
        // takes the area's.
        auto& highlighter = hole.ring->AddComponent<BallAreaHighlighter>();
        auto& area = hole.root->AddComponent<BallScoreArea>(hole.layout.value,
                                                            engine::Handle<BallAreaHighlighter>(&highlighter));
        auto& point = hole.trigger->AddComponent<BallScorePoint>(engine::Handle<BallArea>(&area));
        scorePoints.emplace_back(&point);
    }
    for (const CoinObjects& coin : objects.coins) {
        auto& highlighter = coin.visual->AddComponent<BallAreaHighlighter>();
        auto& area = coin.trigger->AddComponent<BallCurrencyArea>(coin.layout.value,
                                                                  engine::Handle<BallAreaHighlighter>(&highlighter));
        // Unlike a hole's point, this one is also given the visual. The area sits on the trigger
        // itself and not on a root object.
        coin.trigger->AddComponent<BallCurrencyPoint>(engine::Handle<BallArea>(&area),
                                                      engine::Handle<engine::GameObject>(coin.visual));
    }
    for (engine::GameObject* fall : objects.fallTriggers) fall->AddComponent<BallFallCollider>();
    // scorePoints is moved from here and must not be used afterwards.
    root.AddComponent<BoardScorePointsContainer>(std::move(scorePoints));
    AddValueLabels(root, tuning, objects);
}

engine::Prefab MakeBoardTemplate(const IngameTuning& tuning, const BoardData& board) {
    // What the template builds from; the record's own template stays out of the copy.
    BoardData layout;
    layout.name = board.name;
    layout.holes = board.holes;
    layout.coins = board.coins;
    // Empty until the first board is built. The shared pointer lets copies of the function below
    // use one set of meshes, and lets the function fill it in although its captures are const.
    auto meshes = std::make_shared<std::optional<BoardMeshes>>();
    return {board.name, [tuning, layout, meshes](engine::GameObject& root) {
                // The meshes depend only on the captured tuning and layout, which do not change,
                // so one build serves each later board.
                if (!*meshes) *meshes = BoardGeometry::BuildMeshes(tuning, layout);
                BuildBoardContent(root, tuning, layout, **meshes);
            }};
}

}  // namespace game
