/*
 * Assembles the search screen's objects and wires its components together. The visible parts hang
 * under one backdrop panel that is switched on and off as a whole, while the coordinating
 * components and the search positions sit on a separate "Matchmaking" object that stays active.
 * Construction runs from the leaves up: bar, labels and positions first, then the filler, the
 * panel manager, the opponent generator and the initializer, each taking handles to parts made
 * before it. The order in searchPositions is the search index used for both spawn points and name
 * labels.
 */
#include "game/Matchmaking/SearchScreen.h"

#include "game/IngameUtils/MatchmakingPlayerNameListener.h"
#include "game/Matchmaking/MatchmakingAIGenerator.h"
#include "game/Matchmaking/MatchmakingFiller.h"
#include "game/Matchmaking/MatchmakingInitializer.h"
#include "game/Matchmaking/MatchmakingUIManager.h"
#include "game/Player/MatchmakingPlayerSkinHandler.h"
#include "game/Theme/Theme.h"

#include "engine/scene/Scene.h"
#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/UiBuilder.h"

#include <string>
#include <vector>

namespace game {
namespace {

using engine::ui::Layout;
using engine::ui::TextStyle;

constexpr int SEARCH_CANVAS_SORT_ORDER = 10;
// Over an opponent's head, in metres above its search position.
constexpr glm::vec3 NAME_ABOVE_OPPONENT{0.0f, 1.8f, 0.0f};
// The player's character stands between the opponents, a step behind them.
constexpr glm::vec3 PLAYER_BEHIND_OPPONENTS{0.0f, 0.0f, 0.8f};

// Builds a track with the moving fill as its child, and returns only the fill, since that is the
// image the filler drives.
engine::Image& MakeFillBar(engine::RectTransform& parent) {
    engine::Image& back = engine::ui::MakeImage(parent, "FillBar", Layout::Centered({800, 56}, {0, 420}),
                                                theme::PANEL_RAISED);
    engine::Image& fill = engine::ui::MakeImage(back, "Fill", Layout::Fill(6), theme::ACCENT);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    // Starts empty, the same state StartFill sets, so the bar is not seen full before a search.
    fill.SetFillAmount(0.0f);
    return fill;
}

}  // namespace

SearchScreen BuildSearchScreen(engine::Scene& scene, engine::Handle<AIGenerator> aiGenerator,
                               const std::array<glm::vec3, 2>& searchPositions) {
    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "SearchCanvas", SEARCH_CANVAS_SORT_ORDER);
    engine::Image& backdrop = engine::ui::MakeImage(canvas, "SearchPanel", Layout::Fill(), theme::BACKDROP_LIGHT);
    engine::RectTransform& panel = *backdrop.GetRectTransform();
    engine::ui::MakeText(panel, "Title", Layout::Row(1, -260, 160), SearchScreen::TITLE,
                         TextStyle().WithSize(theme::TEXT_LARGE));
    engine::Image& fillBar = MakeFillBar(panel);

    engine::Text& playerName = engine::ui::MakeText(
        panel, "PlayerName", Layout::Centered({900, 120}, {0, 160}), "",
        TextStyle().WithSize(theme::TEXT_LARGE).WithColour(theme::INFO).ShrinkingToFit());

    engine::GameObject& logic = scene.CreateObject("Matchmaking");
    std::vector<engine::Handle<engine::GameObject>> spawnPoints;
    for (size_t i = 0; i < searchPositions.size(); ++i) {
        // Made under the logic object rather than the panel, so the positions don't depend on the
        // panel being shown.
        engine::GameObject& point = logic.CreateChild("SearchPosition" + std::to_string(i));
        point.GetTransform().SetPosition(searchPositions[i]);
        spawnPoints.push_back(point.GetHandle());
    }
    // Each opponent's name stands over its search position.
    std::array<engine::Text*, 2> opponentNames{};
    std::vector<engine::Handle<engine::Text>> opponentHandles;
    for (size_t i = 0; i < opponentNames.size(); ++i) {
        opponentNames[i] = &engine::ui::MakeText(panel, "OpponentName" + std::to_string(i),
                                                 Layout::Centered({480, 100}), "",
                                                 TextStyle().WithSize(theme::TEXT_BODY).WithColour(theme::RIVAL));
        // Ties the label to the spawn point, not to the opponent, which doesn't exist yet. A
        // position at height 0 puts the name's anchor at height 1.8.
        opponentNames[i]->GetGameObject().AddComponent<engine::ScreenAnchor>(spawnPoints[i], NAME_ABOVE_OPPONENT);
        // Stays hidden until SetAIInfo supplies a name and activates it.
        opponentNames[i]->GetGameObject().SetActive(false);
        // The handles go to the panel manager, while the raw pointers in opponentNames are kept
        // for the returned struct.
        opponentHandles.emplace_back(opponentNames[i]);
    }

    // Sits on the fill image inside the panel, so the fill's time advances only while the panel is
    // shown.
    auto& filler = fillBar.GetGameObject().AddComponent<MatchmakingFiller>(engine::Handle<engine::Image>(&fillBar));

    // On an object that stays shown, so that names published while the panel is hidden still land.
    logic.AddComponent<MatchmakingPlayerNameListener>(engine::Handle<engine::Text>(&playerName));
    auto& uiManager = logic.AddComponent<MatchmakingUIManager>(
        backdrop.GetGameObject().GetHandle(), std::move(opponentHandles), engine::Handle<MatchmakingFiller>(&filler));
    // spawnPoints is moved from here, so this must come after the label loop that reads its
    // entries.
    auto& generator = logic.AddComponent<MatchmakingAIGenerator>(aiGenerator, std::move(spawnPoints));
    auto& initializer = logic.AddComponent<MatchmakingInitializer>(engine::Handle<MatchmakingAIGenerator>(&generator),
                                                                   engine::Handle<MatchmakingUIManager>(&uiManager));

    // A child of the panel, so that it is built each time the panel shows.
    engine::GameObject& playerCharacter = backdrop.GetGameObject().CreateChild("PlayerCharacter");
    // The midpoint of the two positions plus the step back: for (-1, 0, 2) and (1, 0, 2) it is (0,
    // 0, 2) + (0, 0, 0.8) = (0, 0, 2.8).
    playerCharacter.GetTransform().SetPosition(0.5f * (searchPositions[0] + searchPositions[1]) +
                                               PLAYER_BEHIND_OPPONENTS);
    auto& playerSkin = playerCharacter.AddComponent<MatchmakingPlayerSkinHandler>();

    // Hidden once all its children are attached; OnMatchmakingEnter shows it again.
    backdrop.GetGameObject().SetActive(false);
    // The values are matched to SearchScreen's members by position, so this list has to follow
    // their declaration order.
    return SearchScreen{canvas,      backdrop.GetGameObject(),
                        fillBar,     opponentNames,
                        playerName,  filler,
                        uiManager,   generator,
                        initializer, playerSkin};
}

}  // namespace game
