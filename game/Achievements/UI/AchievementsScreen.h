#pragma once

#include "engine/ui/UiBuilder.h"

#include <vector>

namespace engine {
class Canvas;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class AchievementUIController;
class AchievementUIElement;
class AchievementsManager;
class TrophyUIElement;
struct LeaguesSO;

// The achievements' objects, owned by the scene.
struct AchievementsScreen {
    static constexpr size_t ROW_COUNT = 6;
    static constexpr size_t TROPHY_COUNT = 15;

    engine::GameObject& openButton;  // "AchievementsButton" in the main menu's bottom strip
    engine::Canvas& canvas;          // above the user-interface canvas
    engine::GameObject& panel;       // "AchievementsScreen", full screen, hidden until opened
    engine::GameObject& closeButton;
    AchievementsManager& manager;  // beside the controller, on an object that stays active
    AchievementUIController& controller;
    std::vector<AchievementUIElement*> rows;  // by counter position
    std::vector<TrophyUIElement*> trophies;   // by league index
};

// Builds the achievements into a scene that is not live yet (its scope must resolve
// IEventAggregator, ISaveSystem and IQueryService): the counters' keeper, the full-screen
// achievements panel with its rows and trophy shelf and a close button, and the button that
// opens it in `mainMenu` (the main menu's panel). Both buttons report their clicks to analytics
// ("achievements", "achievements_close"). leagues gives the trophies' pictures and names and
// must outlive the scene.
AchievementsScreen BuildAchievements(engine::Scene& scene, engine::ui::Parent mainMenu, const LeaguesSO& leagues);

}  // namespace game
