#pragma once

#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <array>

namespace engine {
class Canvas;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace game {

class AIGenerator;
class MatchmakingAIGenerator;
class MatchmakingFiller;
class MatchmakingInitializer;
class MatchmakingPlayerSkinHandler;
class MatchmakingUIManager;

// The parts of the search screen, owned by the scene's objects.
struct SearchScreen {
    static constexpr const char* TITLE = "SEARCHING FOR OPPONENTS";

    engine::Canvas& canvas;
    engine::GameObject& panel;  // "SearchPanel", hidden until a search starts
    engine::Image& fillBar;
    std::array<engine::Text*, 2> opponentNames;  // by search index
    engine::Text& playerName;
    MatchmakingFiller& filler;
    MatchmakingUIManager& uiManager;
    MatchmakingAIGenerator& aiGenerator;
    MatchmakingInitializer& initializer;
    MatchmakingPlayerSkinHandler& playerCharacter;  // shown with the panel, between the opponents
};

// Builds the search screen into a scene that is not live yet (the in-game scene; its scope must
// resolve RankSystem, GameFlow and IEventAggregator when the scene is activated). The opponents
// are made by aiGenerator at the two world positions, by search index; the player's equipped
// character stands halfway between them, facing the viewer.
SearchScreen BuildSearchScreen(engine::Scene& scene, engine::Handle<AIGenerator> aiGenerator,
                               const std::array<glm::vec3, 2>& searchPositions);

}  // namespace game
